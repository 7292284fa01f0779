#pragma once
// Many files put in place at once, as export writes tilesets, pictures and maps: each file
// replaced whole as save_file does, with one flush for them all instead of one per file.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/files.h"

namespace leveltools {

// Whether the file already holds exactly `file.bytes`: read back only when a regular file of
// this very size, never waiting on it (and never through a link where `file.links` refuses).
bool file_holds(const platform::FileReplacement& file);
// Replaces the files in the given order. Throws ToolError naming the first file when they
// cannot be written.
void save_files(const std::vector<platform::FileReplacement>& files);
// The same, but leaves files that already hold exactly their bytes untouched.
void save_files_if_changed(std::vector<platform::FileReplacement> files);

} // namespace leveltools
