// The file services over Win32 handles. Names are UTF-8 inside the program and UTF-16 at
// every system call, so folders and files with any name work.
//
// Reads and writes are positional (an OVERLAPPED offset on a synchronous handle), so the
// program's position is its own and every refused write is seen.
// The system's base services only, none of its windowing.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windef.h>
#include <winbase.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>

#include "platform/files.h"

namespace platform {

namespace {

constexpr DWORD SHARE_ALL = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD LARGEST_TRANSFER = 1u << 30;

HANDLE handle = INVALID_HANDLE_VALUE;
uint32_t position = 0;

// Characters Windows gives a meaning of its own inside a name: a drive or stream (":"),
// wildcards, quotes, redirections, and control characters.
bool fits_windows(const std::string& name) {
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || std::strchr(":*?\"<>|", c) != nullptr) return false;
  return name.back() != ' ' && name.back() != '.'; // Windows would drop them silently
}

bool usable(const std::string& name) { return file_name_is_plain(name) && fits_windows(name); }

std::wstring wide_path(const std::filesystem::path& path) { return path.wstring(); }
std::wstring path_of(const std::string& name) {
  return wide_path(files_directory() / std::filesystem::u8path(name));
}

uint32_t advanced(uint32_t from, size_t count) {
  const uint64_t end = static_cast<uint64_t>(from) + count;
  return end > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                    : static_cast<uint32_t>(end);
}

OVERLAPPED at_offset(uint64_t offset) {
  OVERLAPPED where{};
  where.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
  where.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return where;
}

// Writes all of `data` at `offset`; the count written before a refusal is in `done`.
bool write_all_at(HANDLE file, const uint8_t* data, size_t count, uint64_t offset, size_t& done) {
  done = 0;
  while (done < count) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(count - done, LARGEST_TRANSFER));
    OVERLAPPED where = at_offset(offset + done);
    DWORD written = 0;
    if (!::WriteFile(file, data + done, chunk, &written, &where) || written == 0) return false;
    done += written;
  }
  return true;
}

HANDLE open_handle(const std::wstring& path, DWORD access, DWORD disposition, DWORD flags = 0) {
  return ::CreateFileW(path.c_str(), access, SHARE_ALL, nullptr, disposition,
                       FILE_ATTRIBUTE_NORMAL | flags, nullptr);
}

// A file on a disk: not a directory, console, pipe or device (such as CON or NUL).
bool is_regular(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION information{};
  return ::GetFileType(file) == FILE_TYPE_DISK && ::GetFileInformationByHandle(file, &information) &&
         (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool name_missing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

enum class NameKind { MISSING, REGULAR, OTHER };

// What the name leads to after links. A link to nothing is OTHER: creating a file through it
// would put a file somewhere the user never named.
NameKind kind_of(const std::wstring& path) {
  const HANDLE probe = open_handle(path, FILE_READ_ATTRIBUTES, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
  if (probe != INVALID_HANDLE_VALUE) {
    const bool regular = is_regular(probe);
    ::CloseHandle(probe);
    return regular ? NameKind::REGULAR : NameKind::OTHER;
  }
  if (!name_missing(::GetLastError())) return NameKind::OTHER;
  return ::GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES ? NameKind::MISSING
                                                                        : NameKind::OTHER;
}

bool write_refused(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) return true;
  const HANDLE probe = open_handle(path, GENERIC_WRITE, OPEN_EXISTING);
  if (probe != INVALID_HANDLE_VALUE) {
    ::CloseHandle(probe);
    return false;
  }
  return ::GetLastError() == ERROR_ACCESS_DENIED;
}

bool open_file_one(const std::string& name, bool create) {
  file_close();
  if (!usable(name)) return false;
  const std::wstring path = path_of(name);
  const NameKind kind = kind_of(path);
  if (kind == NameKind::OTHER || (kind == NameKind::MISSING && !create)) return false;
  // A file the user may read but not write (installed game data, a protected level) is still
  // read; its writes then fail instead of the file looking missing. The read-only attribute
  // is honoured even where the system would let the program write anyway (an administrator).
  HANDLE opened = INVALID_HANDLE_VALUE;
  if (kind == NameKind::MISSING || !write_refused(path))
    opened = open_handle(path, GENERIC_READ | GENERIC_WRITE, create ? OPEN_ALWAYS : OPEN_EXISTING);
  if (opened == INVALID_HANDLE_VALUE && kind == NameKind::REGULAR)
    opened = open_handle(path, GENERIC_READ, OPEN_EXISTING);
  if (opened == INVALID_HANDLE_VALUE) return false;
  if (!is_regular(opened)) {
    ::CloseHandle(opened);
    return false;
  }
  handle = opened;
  position = 0;
  return true;
}

} // namespace

bool file_open(const std::string& name) { return open_file_one(name, true); }
bool file_open_existing(const std::string& name) { return open_file_one(name, false); }

bool file_is_open() { return handle != INVALID_HANDLE_VALUE; }

uint32_t file_length() {
  LARGE_INTEGER size{};
  if (handle == INVALID_HANDLE_VALUE || !::GetFileSizeEx(handle, &size)) return 0;
  if (static_cast<uint64_t>(size.QuadPart) > std::numeric_limits<uint32_t>::max())
    return std::numeric_limits<uint32_t>::max();
  return static_cast<uint32_t>(size.QuadPart);
}

uint32_t file_position() { return position; }
void file_seek(uint32_t new_position) { position = new_position; }

void file_read_block(uint8_t* data, size_t count) {
  size_t done = 0;
  while (handle != INVALID_HANDLE_VALUE && done < count) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(count - done, LARGEST_TRANSFER));
    OVERLAPPED where = at_offset(static_cast<uint64_t>(position) + done);
    DWORD got = 0;
    // The end of the file, or an unreadable file: the rest reads as 0.
    if (!::ReadFile(handle, data + done, chunk, &got, &where) || got == 0) break;
    done += got;
  }
  std::memset(data + done, 0, count - done);
  position = advanced(position, count);
}

// A gap between the end of the file and the position reads back as zero bytes.
bool file_write_block(const uint8_t* data, size_t count) {
  if (handle == INVALID_HANDLE_VALUE) return false;
  size_t done = 0;
  const bool written = write_all_at(handle, data, count, position, done);
  position = advanced(position, written ? count : done);
  return written;
}

bool file_flush() { return handle != INVALID_HANDLE_VALUE && ::FlushFileBuffers(handle); }

void file_close() {
  if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
  handle = INVALID_HANDLE_VALUE;
  position = 0;
}

// File #1 is the only file the program ever has open.
void file_close_all() { file_close(); }

bool file_exists(const std::string& name) {
  return usable(name) && kind_of(path_of(name)) == NameKind::REGULAR;
}

bool file_is_read_only(const std::string& name) { return file_exists(name) && write_refused(path_of(name)); }

bool file_is_empty_regular(const std::string& name) {
  if (!usable(name)) return false;
  // The name itself, not what a link leads to.
  const HANDLE probe = open_handle(path_of(name), FILE_READ_ATTRIBUTES, OPEN_EXISTING,
                                   FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS);
  if (probe == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION information{};
  const bool empty = is_regular(probe) && ::GetFileInformationByHandle(probe, &information) &&
                     (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0 &&
                     information.nFileSizeHigh == 0 && information.nFileSizeLow == 0;
  ::CloseHandle(probe);
  return empty;
}

bool file_delete(const std::string& name) { return usable(name) && ::DeleteFileW(path_of(name).c_str()); }

bool file_rename(const std::string& from, const std::string& to) {
  return usable(from) && usable(to) &&
         ::MoveFileExW(path_of(from).c_str(), path_of(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

// ---- whole-file replacement ----

namespace {

constexpr int HELD_SIGNALS[] = {SIGINT, SIGBREAK}; // Ctrl+C and Ctrl+Break at a console
volatile std::sig_atomic_t held_signal = 0;

extern "C" void remember_signal(int signal_number) { held_signal = signal_number; }

// While alive, Ctrl+C and Ctrl+Break are only noted; on leaving, the program's own handling is
// put back and a noted one is raised again, so it ends the program once the file is in a
// consistent state. One the program ignores stays ignored.
class InterruptHold {
public:
  InterruptHold() {
    held_signal = 0;
    for (size_t i = 0; i < std::size(HELD_SIGNALS); ++i) {
      previous_[i] = std::signal(HELD_SIGNALS[i], remember_signal);
      if (previous_[i] == SIG_IGN) std::signal(HELD_SIGNALS[i], SIG_IGN);
    }
  }
  ~InterruptHold() {
    for (size_t i = 0; i < std::size(HELD_SIGNALS); ++i)
      if (previous_[i] != SIG_ERR) std::signal(HELD_SIGNALS[i], previous_[i]);
    const int noted = held_signal;
    held_signal = 0;
    if (noted != 0) std::raise(noted);
  }
  InterruptHold(const InterruptHold&) = delete;
  InterruptHold& operator=(const InterruptHold&) = delete;

private:
  void (*previous_[std::size(HELD_SIGNALS)])(int) = {};
};

struct ReplacementTarget {
  std::filesystem::path directory; // where the file and its temporary file live
  std::string name;                // the file's own name in it, UTF-8
};

// The path a handle really leads to, with links resolved.
bool final_path(HANDLE file, std::filesystem::path& resolved) {
  std::wstring buffer(MAX_PATH, L'\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    const DWORD length = ::GetFinalPathNameByHandleW(file, buffer.data(), static_cast<DWORD>(buffer.size()),
                                                     FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return false;
    if (length < buffer.size()) {
      buffer.resize(length);
      resolved = std::filesystem::path(buffer);
      return true;
    }
    buffer.resize(length + 1);
  }
  return false;
}

// Follows links to the file that is really replaced; false for a link to nothing, a name
// that is not a regular file, or an existing file the program may not write.
bool find_target(const std::filesystem::path& path, ReplacementTarget& target) {
  const std::wstring wide = wide_path(path);
  std::filesystem::path real = path;
  const NameKind kind = kind_of(wide);
  if (kind == NameKind::OTHER) return false;
  if (kind == NameKind::REGULAR) {
    // Replacing a read-only file would go behind the user's protection.
    if (write_refused(wide)) return false;
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
      const HANDLE file = open_handle(wide, 0, OPEN_EXISTING);
      if (file == INVALID_HANDLE_VALUE) return false;
      const bool resolved = final_path(file, real);
      ::CloseHandle(file);
      if (!resolved) return false;
    }
  }
  target.name = real.filename().u8string();
  target.directory = real.has_parent_path() ? real.parent_path() : std::filesystem::path(".");
  return !target.name.empty();
}

std::wstring joined(const ReplacementTarget& target, const std::string& name) {
  return wide_path(target.directory / std::filesystem::u8path(name));
}

std::string utf8_of(const wchar_t* wide) { return std::filesystem::path(wide).u8string(); }

// Temporary files of this name that a killed run left behind. Only regular files of exactly
// the program's own shape go; anything else under a similar name is the user's.
void remove_leftovers(const ReplacementTarget& target) {
  WIN32_FIND_DATAW found{};
  const std::wstring pattern = wide_path(target.directory / L"*");
  const HANDLE listing = ::FindFirstFileW(pattern.c_str(), &found);
  if (listing == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = utf8_of(found.cFileName);
    if (!is_save_temp_name(name, target.name)) continue;
    const DWORD not_plain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
    if ((found.dwFileAttributes & not_plain) == 0) ::DeleteFileW(joined(target, name).c_str());
  } while (::FindNextFileW(listing, &found));
  ::FindClose(listing);
}

// Creates the temporary file; never opens one that is already there.
HANDLE create_temp(const ReplacementTarget& target, std::wstring& temp_path) {
  static std::random_device source;
  for (int attempt = 0; attempt < 16; ++attempt) {
    temp_path = joined(target, save_temp_name(target.name, source()));
    const HANDLE created = ::CreateFileW(temp_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                         FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS) return created;
  }
  return INVALID_HANDLE_VALUE;
}

} // namespace

bool file_replace_whole(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  InterruptHold hold;
  ReplacementTarget target;
  if (!find_target(path, target)) return false;
  remove_leftovers(target);
  std::wstring temp_path;
  const HANDLE temp = create_temp(target, temp_path);
  if (temp == INVALID_HANDLE_VALUE) return false;
  size_t done = 0;
  const bool written = write_all_at(temp, bytes.data(), bytes.size(), 0, done) && ::FlushFileBuffers(temp);
  const bool closed = ::CloseHandle(temp) != 0;
  // Write-through: the rename is on the disk when the call returns.
  if (!written || !closed ||
      !::MoveFileExW(temp_path.c_str(), joined(target, target.name).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ::DeleteFileW(temp_path.c_str());
    return false;
  }
  return true;
}

// Each file is written through on its own: Windows has no cheaper flush that keeps the promise.
bool files_replace_whole(const std::vector<FileReplacement>& files) {
  for (const FileReplacement& file : files)
    if (!file_replace_whole(file.path, file.bytes)) return false;
  return true;
}

} // namespace platform
