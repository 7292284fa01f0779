#pragma once
// DOS-style file services in the current directory, with the program's file number 1
// opened for binary reading and writing. Names are plain file names, never paths, and as on
// DOS they find a file whatever the case of its letters on disk (platform/file_lookup.h):
// the exact name first, else the one entry that matches it; where several match and none
// exactly, the name is refused as if nothing were there, and nothing is created.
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

// How a replacement or a read treats a symbolic link under the name: FOLLOW goes to what it
// leads to (a level the user linked); REFUSE fails on any link (a file of the program's own,
// which a link must never steer elsewhere).
enum class Links { FOLLOW, REFUSE };

// Whether a symbolic link under `path` may be followed when writing: only a link that belongs
// to the user running the program or to the owner of the folder holding it, and so on for
// each link it leads to (the rule the kernel gives sticky folders, here in every folder), so
// that nobody else who may write into a folder can steer a save to another of the user's
// files, the administrator's included. True for a name that is no link or is missing; else
// false with why in `reason`. Windows keeps its links as they are: always true there.
bool link_is_trusted(const std::filesystem::path& path, std::string* reason = nullptr);

// Replaces the whole file at `path` (any path, not only a plain name) by `bytes`, so that
// whatever happens the file holds either its old or its new contents:
// - the bytes go to a temporary file beside the file, created exclusively under the
//   program's own name (save_temp_name) and locked while it is written, flushed, then renamed
//   over the file, and the directory is flushed so the rename survives a power cut;
// - the replacement keeps the old file's mode, and its owner and group where the program
//   may set them;
// - through a symbolic link the link's target is replaced and the link stays (with
//   Links::REFUSE a link fails); a link to nothing, a link link_is_trusted refuses, or a
//   name that is not a regular file, fails and nothing is created;
// - an existing file the program may not write, or one without any write permission (also
//   for an administrator), fails and is left alone;
// - temporary files of this name left by an earlier run that was killed are removed; one
//   that another program is still writing (it holds its lock) is left to it;
// - a request to end the program (terminate, interrupt, hang-up) that arrives meanwhile
//   takes effect once the file is replaced or the temporary file is gone.
// False when any step fails; the temporary file is then removed, and `reason` (when given)
// says why in a few words the user can act on ("it is read-only", "No space left on device").
bool file_replace_whole(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                        std::string* reason = nullptr, Links links = Links::FOLLOW);

// file_replace_whole for the plain name `name` in the current directory: the file found under
// it in any letter case is replaced under its own name (and its temporary file named after
// it); a missing one is made under `name`. Several files matching and none exactly fail,
// with the candidates in `reason`.
bool file_replace_named(const std::string& name, const std::vector<uint8_t>& bytes,
                        std::string* reason = nullptr, Links links = Links::FOLLOW);

// The start of a file read whole, never waiting on it.
struct FileRead {
  std::vector<uint8_t> bytes; // at most the bytes asked for, from the start
  uint64_t size = 0;          // the whole file's length as the system gives it
  bool missing = false;       // nothing is under the name
  std::string failure;        // empty when read, else why not ("it is a directory", ...)
};
// Reads up to `max_bytes` from the start of the regular file at `path`. A directory, FIFO,
// socket or device (or a link to one, to nothing, or any link with Links::REFUSE) is refused
// before it is opened, and the open never blocks; a failing read is a failure, not an end.
FileRead file_read_regular(const std::filesystem::path& path, uint64_t max_bytes,
                           Links links = Links::FOLLOW);

// While alive, a request to end the program (terminate, interrupt, hang-up) is only noted;
// once the last hold ends, the program's own handling is back and a noted request takes
// effect. For writes that must be whole or not at all; holds nest.
class EndRequestHold {
public:
  EndRequestHold();
  ~EndRequestHold();
  EndRequestHold(const EndRequestHold&) = delete;
  EndRequestHold& operator=(const EndRequestHold&) = delete;
};

// Several files replaced as file_replace_whole replaces one (each with its own `links`), with
// one flush for them all: every temporary file is written, then each is flushed, renamed in
// the given order, and each directory flushed once. False when any step fails; the temporary
// files are then removed, the files renamed before the failure hold their new contents, the
// others their old, and `reason` (when given) names the file and why.
struct FileReplacement {
  std::filesystem::path path;
  std::vector<uint8_t> bytes;
  Links links = Links::FOLLOW;
};
bool files_replace_whole(const std::vector<FileReplacement>& files, std::string* reason = nullptr);

// The name of the temporary file a replacement of the file called `file_name` writes
// first: a leading dot, the file's name, a random part of eight lower-case hex digits and
// the program's own ending, e.g. ".A1.mni.3f09c2ab.tavix-save". When that would pass the
// folder's longest name (`name_limit` bytes), a short form stands in: a leading dot, eight
// hex digits of the file name's hash, the random part and another ending of the program's
// own, e.g. ".5d1f0e3a.3f09c2ab.tavix-long". A user's file can only be taken for one by
// having exactly one of these shapes.
std::string save_temp_name(const std::string& file_name, uint32_t random_part,
                           size_t name_limit = 255);
bool is_save_temp_name(const std::string& candidate, const std::string& file_name);

} // namespace platform
