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
#include <map>
#include <random>
#include <set>
#include <system_error>

#include "platform/files.h"
#include "platform/files_system.h"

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
  return ::GetFileType(file) == FILE_TYPE_DISK &&
         ::GetFileInformationByHandle(file, &information) &&
         (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool name_missing(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

enum class NameKind { MISSING, REGULAR, OTHER };

// What the name leads to after links. A link to nothing is OTHER: creating a file through it
// would put a file somewhere the user never named.
NameKind kind_of(const std::wstring& path) {
  const HANDLE probe =
      open_handle(path, FILE_READ_ATTRIBUTES, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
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
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
    return true;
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

// Links on Windows stay as they are: who made one is not what decides there.
bool link_is_trusted(const std::filesystem::path&, std::string*) { return true; }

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

bool file_is_read_only(const std::string& name) {
  return file_exists(name) && write_refused(path_of(name));
}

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

bool file_delete(const std::string& name) {
  return usable(name) && ::DeleteFileW(path_of(name).c_str());
}

bool file_rename(const std::string& from, const std::string& to) {
  return usable(from) && usable(to) &&
         ::MoveFileExW(path_of(from).c_str(), path_of(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

// ---- holding end requests ----

namespace {

constexpr int HELD_SIGNALS[] = {SIGINT, SIGBREAK}; // Ctrl+C and Ctrl+Break at a console
volatile std::sig_atomic_t held_signal = 0;
int hold_depth = 0;
void (*previous_handlers[std::size(HELD_SIGNALS)])(int) = {};

extern "C" void remember_signal(int signal_number) { held_signal = signal_number; }

} // namespace

// Ctrl+C and Ctrl+Break are only noted; when the outermost hold ends, the program's own
// handling is put back and a noted one is raised again, so it ends the program once the file
// is in a consistent state. One the program ignores stays ignored.
EndRequestHold::EndRequestHold() {
  if (hold_depth++ > 0) return;
  held_signal = 0;
  for (size_t i = 0; i < std::size(HELD_SIGNALS); ++i) {
    previous_handlers[i] = std::signal(HELD_SIGNALS[i], remember_signal);
    if (previous_handlers[i] == SIG_IGN) std::signal(HELD_SIGNALS[i], SIG_IGN);
  }
}

EndRequestHold::~EndRequestHold() {
  if (--hold_depth > 0) return;
  for (size_t i = 0; i < std::size(HELD_SIGNALS); ++i)
    if (previous_handlers[i] != SIG_ERR) std::signal(HELD_SIGNALS[i], previous_handlers[i]);
  const int noted = held_signal;
  held_signal = 0;
  if (noted != 0) std::raise(noted);
}

// ---- whole-file replacement ----

namespace {

// Windows counts a name's length in UTF-16 units; UTF-8 bytes are never fewer.
constexpr size_t LONGEST_NAME = 255;

struct ReplacementTarget {
  std::filesystem::path directory; // where the file and its temporary file live
  std::string name;                // the file's own name in it, UTF-8
};

bool failed(std::string& reason, const std::string& why) {
  reason = why;
  return false;
}

bool failed_with_last_error(std::string& reason) {
  return failed(reason, std::system_category().message(static_cast<int>(::GetLastError())));
}

// The path a handle really leads to, with links resolved.
bool final_path(HANDLE file, std::filesystem::path& resolved) {
  std::wstring buffer(MAX_PATH, L'\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    const DWORD length =
        ::GetFinalPathNameByHandleW(file, buffer.data(), static_cast<DWORD>(buffer.size()),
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

bool is_reparse_point(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

bool is_directory(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Why a name that is there is not a regular file.
std::string not_regular_reason(const std::wstring& path) {
  if (is_directory(path)) return "it is a directory";
  if (is_reparse_point(path)) {
    const HANDLE probe =
        open_handle(path, FILE_READ_ATTRIBUTES, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    if (probe != INVALID_HANDLE_VALUE)
      ::CloseHandle(probe);
    else if (name_missing(::GetLastError()))
      return "a link to nothing";
  }
  return "not a regular file";
}

// Follows links (unless refused) to the file that is really replaced; false for a link to
// nothing, a name that is not a regular file, or an existing file the program may not write.
bool find_target(const std::filesystem::path& path, Links links, ReplacementTarget& target,
                 std::string& reason) {
  const std::wstring wide = wide_path(path);
  std::filesystem::path real = path;
  if (links == Links::REFUSE && is_reparse_point(wide))
    return failed(reason, "it is a symbolic link");
  const NameKind kind = kind_of(wide);
  if (kind == NameKind::OTHER) return failed(reason, not_regular_reason(wide));
  if (kind == NameKind::REGULAR) {
    // Replacing a read-only file would go behind the user's protection.
    if (write_refused(wide)) return failed(reason, "it is read-only");
    if (is_reparse_point(wide)) {
      const HANDLE file = open_handle(wide, 0, OPEN_EXISTING);
      if (file == INVALID_HANDLE_VALUE) return failed_with_last_error(reason);
      const bool resolved = final_path(file, real);
      ::CloseHandle(file);
      if (!resolved) return failed(reason, "a link that cannot be followed");
    }
  }
  target.name = real.filename().u8string();
  target.directory = real.has_parent_path() ? real.parent_path() : std::filesystem::path(".");
  return !target.name.empty() || failed(reason, "not a file name");
}

std::wstring joined(const std::filesystem::path& directory, const std::string& name) {
  return wide_path(directory / std::filesystem::u8path(name));
}

std::string utf8_of(const wchar_t* wide) { return std::filesystem::path(wide).u8string(); }

// Temporary files of these names in `directory` that a killed run left behind, found in one
// reading of it. Only regular files of exactly the program's own shape go; anything else
// under a similar name is the user's. A save in progress keeps its temporary file open
// without sharing until it is renamed, so deleting that one fails and it is left to it.
void remove_leftovers_of(const std::filesystem::path& directory,
                         const std::set<std::string>& names) {
  WIN32_FIND_DATAW found{};
  const std::wstring pattern = wide_path(directory / L"*");
  const HANDLE listing = ::FindFirstFileW(pattern.c_str(), &found);
  if (listing == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = utf8_of(found.cFileName);
    const bool leftover = std::any_of(
        names.begin(), names.end(),
        [&name](const std::string& file_name) { return is_save_temp_name(name, file_name); });
    if (!leftover) continue;
    const DWORD not_plain =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
    if ((found.dwFileAttributes & not_plain) == 0) ::DeleteFileW(joined(directory, name).c_str());
  } while (::FindNextFileW(listing, &found));
  ::FindClose(listing);
}

// Creates the temporary file, shared with nobody, with the right to rename it through its
// handle; never opens one that is already there.
HANDLE create_temp(const ReplacementTarget& target, std::wstring& temp_path, std::string& reason) {
  static std::random_device source;
  for (int attempt = 0; attempt < 16; ++attempt) {
    temp_path = joined(target.directory, save_temp_name(target.name, source(), LONGEST_NAME));
    const HANDLE created = ::CreateFileW(temp_path.c_str(), GENERIC_WRITE | DELETE, 0, nullptr,
                                         CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created != INVALID_HANDLE_VALUE) return created;
    if (::GetLastError() != ERROR_FILE_EXISTS) {
      failed_with_last_error(reason);
      return INVALID_HANDLE_VALUE;
    }
  }
  failed(reason, "no temporary name was free");
  return INVALID_HANDLE_VALUE;
}

// Renames the open file over `to`: the file stays unshared up to the moment it has its
// final name, so no clean-up of another save can take it first.
bool rename_open_file(HANDLE file, const std::wstring& to) {
  std::vector<uint8_t> buffer(sizeof(FILE_RENAME_INFO) + to.size() * sizeof(wchar_t));
  auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  rename->ReplaceIfExists = TRUE;
  rename->RootDirectory = nullptr;
  rename->FileNameLength = static_cast<DWORD>(to.size() * sizeof(wchar_t));
  std::memcpy(rename->FileName, to.c_str(), to.size() * sizeof(wchar_t));
  return ::SetFileInformationByHandle(file, FileRenameInfo, rename,
                                      static_cast<DWORD>(buffer.size())) != 0;
}

// Writes the file found as `target` whose leftovers are gone, through to the disk.
bool replace_found(const ReplacementTarget& target, const std::vector<uint8_t>& bytes,
                   std::string& reason) {
  std::wstring temp_path;
  const HANDLE temp = create_temp(target, temp_path, reason);
  if (temp == INVALID_HANDLE_VALUE) return false;
  size_t done = 0;
  const bool replaced =
      ((write_all_at(temp, bytes.data(), bytes.size(), 0, done) && ::FlushFileBuffers(temp)) ||
       failed_with_last_error(reason)) &&
      (rename_open_file(temp, joined(target.directory, target.name)) ||
       failed_with_last_error(reason));
  // The rename on the disk before the call returns, as a write-through move would have it.
  const bool flushed = replaced && (::FlushFileBuffers(temp) || failed_with_last_error(reason));
  ::CloseHandle(temp);
  if (!replaced) ::DeleteFileW(temp_path.c_str());
  return replaced && flushed;
}

FileRead read_failed(FileRead& read, const std::string& why) {
  read.bytes.clear();
  read.failure = why;
  return read;
}

} // namespace

bool system_replace_whole(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                          Links links, std::string& reason) {
  ReplacementTarget target;
  if (!find_target(path, links, target, reason)) return false;
  remove_leftovers_of(target.directory, {target.name});
  return replace_found(target, bytes, reason);
}

FileRead file_read_regular(const std::filesystem::path& path, uint64_t max_bytes, Links links) {
  FileRead read;
  const std::wstring wide = wide_path(path);
  if (links == Links::REFUSE && is_reparse_point(wide))
    return read_failed(read, "it is a symbolic link");
  const NameKind kind = kind_of(wide);
  if (kind == NameKind::MISSING) {
    read.missing = true;
    return read_failed(read, std::system_category().message(ERROR_FILE_NOT_FOUND));
  }
  if (kind == NameKind::OTHER) return read_failed(read, not_regular_reason(wide));
  const HANDLE file = open_handle(wide, GENERIC_READ, OPEN_EXISTING);
  if (file == INVALID_HANDLE_VALUE)
    return read_failed(read, std::system_category().message(int(::GetLastError())));
  LARGE_INTEGER size{};
  if (!is_regular(file) || !::GetFileSizeEx(file, &size)) {
    ::CloseHandle(file);
    return read_failed(read, "not a regular file");
  }
  read.size = static_cast<uint64_t>(size.QuadPart);
  read_in_pieces(
      max_bytes, read,
      [file](uint8_t* data, size_t count, uint64_t offset, size_t& got, std::string& failure) {
        OVERLAPPED where = at_offset(offset);
        DWORD done = 0;
        got = 0;
        if (::ReadFile(file, data, static_cast<DWORD>(count), &done, &where)) {
          got = done;
          return true;
        }
        const DWORD error = ::GetLastError();
        if (error == ERROR_HANDLE_EOF) return true;
        failure = std::system_category().message(static_cast<int>(error));
        return false;
      });
  ::CloseHandle(file);
  return read;
}

// Each file is written through on its own: Windows has no cheaper flush that keeps the promise.
bool system_replace_all(const std::vector<FileReplacement>& files, std::string& reason) {
  const auto failed_file = [&reason](const FileReplacement& file) {
    reason = file.path.u8string() + ": " + reason;
    return false;
  };
  std::vector<ReplacementTarget> targets(files.size());
  std::map<std::filesystem::path, std::set<std::string>> names_by_directory;
  for (size_t i = 0; i < files.size(); ++i) {
    if (!find_target(files[i].path, files[i].links, targets[i], reason))
      return failed_file(files[i]);
    names_by_directory[targets[i].directory].insert(targets[i].name);
  }
  // Each directory is read once: reading it again for each of many files is slow.
  for (const auto& [directory, names] : names_by_directory) remove_leftovers_of(directory, names);
  for (size_t i = 0; i < files.size(); ++i)
    if (!replace_found(targets[i], files[i].bytes, reason)) return failed_file(files[i]);
  return true;
}

} // namespace platform
