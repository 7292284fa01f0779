#pragma once
// DOS-style file services in the current directory, with the program's file number 1
// opened for binary reading and writing. Names are plain file names, never paths.
//
// One interface, one implementation per system: files.cpp holds what every system shares,
// files_posix.cpp (and beside it a Windows one) the rest. Nothing here names a system type.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// The directory that plays the current directory (the host sets it from --dir).
void files_set_directory(const std::filesystem::path& directory);
const std::filesystem::path& files_directory();

// A plain name: not empty, no path separator, not "." or "..".
bool file_name_is_plain(const std::string& name);

// Opens file #1 for binary read/write; a missing file is created with length 0. Also sets
// SIGXFSZ to be ignored, so a write beyond a file-size limit fails (false) instead of
// killing the program.
// A file that exists but may not be written is opened for reading only; its writes fail.
// Only regular files are opened, never waiting: a directory, FIFO, socket or device under
// the name, or a link to one or to nothing, is refused and left as it is.
// Returns false (and leaves no file open) when the name is not plain or the file
// cannot be opened or created.
bool file_open(const std::string& name);
// As file_open, but never creates: false unless the name is an existing regular file (a
// link to one counts).
bool file_open_existing(const std::string& name);
bool file_is_open();
uint32_t file_length();
uint32_t file_position();
void file_seek(uint32_t position);

// Reads at the position and advances it; bytes past the end read as 0.
uint8_t file_read_byte();
uint16_t file_read_word(); // little-endian
void file_read_block(uint8_t* data, size_t count);

// Writes at the position and advances it; writing past the end lengthens the file.
// Return false when the system refused the write (disk full, file-size limit, ...).
bool file_write_byte(uint8_t value);
bool file_write_word(uint16_t value); // little-endian
bool file_write_block(const uint8_t* data, size_t count);
// Forces written data to the disk; false on failure.
bool file_flush();

void file_close();     // closes file #1
void file_close_all(); // closes every open file

// True for a regular file, or a link to one.
bool file_exists(const std::string& name);
// True for an existing file the program may read but not write.
bool file_is_read_only(const std::string& name);
// True when the name itself (not through a link) is a regular file of length 0: the only
// kind of file the missing-file rule may delete.
bool file_is_empty_regular(const std::string& name);
bool file_delete(const std::string& name);
// Replaces `to` by `from` in one step.
bool file_rename(const std::string& from, const std::string& to);

// Replaces the whole file at `path` (any path, not only a plain name) by `bytes`, so that
// whatever happens the file holds either its old or its new contents:
// - the bytes go to a temporary file beside the file, created exclusively under the
//   program's own name (save_temp_name), flushed, then renamed over the file, and the
//   directory is flushed so the rename survives a power cut;
// - through a symbolic link the link's target is replaced and the link stays; a link to
//   nothing, or a name that is not a regular file, fails and nothing is created;
// - an existing file the program may not write fails and is left alone;
// - temporary files of this name left by an earlier run that was killed are removed;
// - a request to end the program (terminate, interrupt, hang-up) that arrives meanwhile
//   takes effect once the file is replaced or the temporary file is gone.
// False when any step fails; the temporary file is then removed.
bool file_replace_whole(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// Several files replaced as file_replace_whole replaces one, with one flush for them all: every
// temporary file is written, then each is flushed, renamed in the given order, and each
// directory flushed once. False when any step fails; the temporary files are then removed, and
// the files renamed before the failure hold their new contents, the others their old.
struct FileReplacement {
  std::filesystem::path path;
  std::vector<uint8_t> bytes;
};
bool files_replace_whole(const std::vector<FileReplacement>& files);

// The name of the temporary file a replacement of the file called `file_name` writes
// first: a leading dot, the file's name, a random part of eight lower-case hex digits and
// the program's own ending, e.g. ".A1.mni.3f09c2ab.tavix-save". A user's file can only be
// taken for one by having exactly this shape.
std::string save_temp_name(const std::string& file_name, uint32_t random_part);
bool is_save_temp_name(const std::string& candidate, const std::string& file_name);

} // namespace platform
