#pragma once
// How the level tool puts files in place: never a half-written file under the real name, and
// never a file of its own written through a link or into something that is not its own.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace leveltools {

// Replaces the file as a whole, as the editor saves a level (links kept, never half
// written): the output the user named. Throws ToolError naming the file and why when it
// cannot be written.
void save_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// Throws ToolError unless `path` is missing or (after links) a regular file: a folder, a FIFO
// or a link to nothing at a named output is refused before any file is written.
void refuse_unwritable_output(const std::filesystem::path& path);

// Companion files: what the tool writes beside its named output (tilesets, pictures, their
// folder), given relative to `dir`. Each name must be missing or already the tool's kind of
// entry: a regular file, and a real directory for every folder on the way. A symbolic link, a
// directory where a file belongs or anything else throws ToolError naming it, so a command
// checks them all before it writes anything.
void refuse_foreign_companions(const std::filesystem::path& dir,
                               const std::vector<std::string>& files);
// Makes the companion folder (and those above it, up to `dir`); throws ToolError when it cannot.
void make_companion_folder(const std::filesystem::path& dir, const std::string& folder);
// Companion files themselves are written in one batch, never through a link
// (companion_files.h).

} // namespace leveltools
