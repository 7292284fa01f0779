#pragma once
// DOS-style file services in the current directory, with the program's file number 1
// opened for binary reading and writing. Names are plain file names, never paths.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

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
// Returns false (and leaves no file open) when the name is not plain or the file
// cannot be opened or created.
bool file_open(const std::string& name);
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

bool file_exists(const std::string& name);
// True for an existing file the program may read but not write.
bool file_is_read_only(const std::string& name);
bool file_delete(const std::string& name);
// Replaces `to` by `from` in one step.
bool file_rename(const std::string& from, const std::string& to);

} // namespace platform
