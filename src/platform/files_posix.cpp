// The file services over POSIX descriptors, so that every refused write is seen.
//
// Opening a file ignores SIGXFSZ for the whole process: a write beyond a file-size limit then
// fails with EFBIG and is reported as false, instead of the signal killing the program.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/file_lookup.h"
#include "platform/files.h"
#include "platform/files_system.h"

namespace platform {

namespace {

int descriptor = -1;
uint32_t position = 0;

// The path a plain name leads to in the current directory, the file found in any letter case;
// empty, which names nothing, when several entries match and none exactly.
std::string path_of(const std::string& name) {
  const FoundName found = find_name(files_directory(), name);
  return found.usable() ? (files_directory() / found.name).string() : std::string();
}

uint32_t advanced(uint32_t from, size_t count) {
  const uint64_t end = static_cast<uint64_t>(from) + count;
  return end > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                    : static_cast<uint32_t>(end);
}

// Writes all of `data` at `offset`; the count written before a refusal is in `done`.
bool write_all_at(int fd, const uint8_t* data, size_t count, uint64_t offset, size_t& done) {
  done = 0;
  while (done < count) {
    const ssize_t written =
        ::pwrite(fd, data + done, count - done, static_cast<off_t>(offset + done));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<size_t>(written);
  }
  return true;
}

int open_retrying(const std::string& path, int flags) {
  int opened;
  do {
    opened = ::open(path.c_str(), flags, 0666);
  } while (opened < 0 && errno == EINTR);
  return opened;
}

enum class NameKind { MISSING, REGULAR, OTHER };

// What the name leads to after links. A link to nothing is OTHER: creating a file through it
// would put a file somewhere the user never named.
NameKind kind_of(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0)
    return S_ISREG(status.st_mode) ? NameKind::REGULAR : NameKind::OTHER;
  if (errno != ENOENT) return NameKind::OTHER;
  return ::lstat(path.c_str(), &status) == 0 ? NameKind::OTHER : NameKind::MISSING;
}

// Opens a regular file without ever waiting on it: the type is checked before opening, and
// the open itself does not block, should the name have been swapped for a FIFO meanwhile.
int open_regular(const std::string& path, int flags) {
  const int opened = open_retrying(path, flags | O_NONBLOCK | O_CLOEXEC);
  if (opened < 0) return -1;
  struct stat status {};
  if (::fstat(opened, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(opened);
    errno = EINVAL;
    return -1;
  }
  ::fcntl(opened, F_SETFL, ::fcntl(opened, F_GETFL) & ~O_NONBLOCK);
  return opened;
}

// No write permission bit for anyone: read-only even for root, who could write it anyway.
bool no_write_bit(mode_t mode) { return (mode & 0222) == 0; }

bool lacks_write_permission(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && no_write_bit(status.st_mode);
}

bool open_file_one(const std::string& name, bool create) {
  file_close();
  if (!file_name_is_plain(name)) return false;
  std::signal(SIGXFSZ, SIG_IGN);
  const std::string path = path_of(name);
  const NameKind kind = kind_of(path);
  if (kind == NameKind::OTHER || (kind == NameKind::MISSING && !create)) return false;
  // A file the user may read but not write (installed game data, a protected level) is still
  // read; its writes then fail instead of the file looking missing. A file without any write
  // permission is read-only also for root.
  int opened = -1;
  errno = EACCES;
  if (kind == NameKind::MISSING || !lacks_write_permission(path))
    opened = open_regular(path, O_RDWR | (create ? O_CREAT : 0));
  if (opened < 0 && (errno == EACCES || errno == EPERM || errno == EROFS) && file_exists(name))
    opened = open_regular(path, O_RDONLY);
  if (opened < 0) return false;
  descriptor = opened;
  position = 0;
  return true;
}

} // namespace

bool file_open(const std::string& name) { return open_file_one(name, true); }
bool file_open_existing(const std::string& name) { return open_file_one(name, false); }

bool file_is_open() { return descriptor >= 0; }

uint32_t file_length() {
  struct stat status {};
  if (descriptor < 0 || ::fstat(descriptor, &status) != 0) return 0;
  if (static_cast<uint64_t>(status.st_size) > std::numeric_limits<uint32_t>::max())
    return std::numeric_limits<uint32_t>::max();
  return static_cast<uint32_t>(status.st_size);
}

uint32_t file_position() { return position; }
void file_seek(uint32_t new_position) { position = new_position; }

void file_read_block(uint8_t* data, size_t count) {
  size_t done = 0;
  while (descriptor >= 0 && done < count) {
    const ssize_t got =
        ::pread(descriptor, data + done, count - done, static_cast<off_t>(position) + done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break; // the end of the file, or an unreadable file: the rest reads as 0
    done += static_cast<size_t>(got);
  }
  std::memset(data + done, 0, count - done);
  position = advanced(position, count);
}

// A gap between the end of the file and the position reads back as zero bytes.
bool file_write_block(const uint8_t* data, size_t count) {
  if (descriptor < 0) return false;
  size_t done = 0;
  const bool written = write_all_at(descriptor, data, count, position, done);
  position = advanced(position, written ? count : done);
  return written;
}

bool file_flush() { return descriptor >= 0 && ::fsync(descriptor) == 0; }

void file_close() {
  if (descriptor >= 0) ::close(descriptor);
  descriptor = -1;
  position = 0;
}

// File #1 is the only file the program ever has open.
void file_close_all() { file_close(); }

bool file_exists(const std::string& name) {
  return file_name_is_plain(name) && kind_of(path_of(name)) == NameKind::REGULAR;
}

bool file_is_read_only(const std::string& name) {
  return file_exists(name) && (lacks_write_permission(path_of(name)) ||
                               ::faccessat(AT_FDCWD, path_of(name).c_str(), W_OK, AT_EACCESS) != 0);
}

bool file_is_empty_regular(const std::string& name) {
  struct stat status {};
  return file_name_is_plain(name) && ::lstat(path_of(name).c_str(), &status) == 0 &&
         S_ISREG(status.st_mode) && status.st_size == 0;
}

bool file_delete(const std::string& name) {
  return file_name_is_plain(name) && ::unlink(path_of(name).c_str()) == 0;
}

bool file_rename(const std::string& from, const std::string& to) {
  return file_name_is_plain(from) && file_name_is_plain(to) &&
         std::rename(path_of(from).c_str(), path_of(to).c_str()) == 0;
}

// ---- links of other users ----

namespace {

// The most links a path resolves through, as the system's own limit.
constexpr int MOST_LINKS = 40;

std::filesystem::path link_target(const std::filesystem::path& link,
                                  const std::filesystem::path& folder) {
  std::vector<char> text(PATH_MAX + 1);
  const ssize_t length = ::readlink(link.c_str(), text.data(), text.size() - 1);
  if (length <= 0) return {};
  const std::filesystem::path target(std::string(text.data(), static_cast<size_t>(length)));
  return target.is_absolute() ? target : folder / target;
}

} // namespace

bool link_is_trusted(const std::filesystem::path& path, std::string* reason) {
  std::filesystem::path at = path;
  for (int hop = 0; hop < MOST_LINKS && !at.empty(); ++hop) {
    struct stat link {};
    if (::lstat(at.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return true;
    const std::filesystem::path folder =
        at.has_parent_path() ? at.parent_path() : std::filesystem::path(".");
    struct stat holder {};
    const bool folder_owner = ::stat(folder.c_str(), &holder) == 0 && holder.st_uid == link.st_uid;
    if (link.st_uid != ::geteuid() && !folder_owner) {
      if (reason != nullptr)
        *reason = "it is a symbolic link of another user (uid " + std::to_string(link.st_uid) +
                  "), who does not own its folder";
      return false;
    }
    at = link_target(at, folder);
  }
  return true; // a loop of links: opening it fails on its own
}

// ---- holding end requests ----

namespace {

constexpr int HELD_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};
volatile sig_atomic_t held_signal = 0;
int hold_depth = 0;
struct sigaction previous_actions[std::size(HELD_SIGNALS)]{};
bool noting_installed[std::size(HELD_SIGNALS)]{};

extern "C" void remember_signal(int signal_number) { held_signal = signal_number; }

} // namespace

// The held signals are only noted; when the outermost hold ends the program's own handling is
// put back and a noted signal is raised again, so it ends the program (or does whatever the
// host asked for) once the file is in a consistent state. A signal the program ignores stays
// ignored.
EndRequestHold::EndRequestHold() {
  if (hold_depth++ > 0) return;
  held_signal = 0;
  for (size_t i = 0; i < std::size(HELD_SIGNALS); ++i) {
    struct sigaction noting {};
    noting.sa_handler = remember_signal;
    sigemptyset(&noting.sa_mask);
    noting.sa_flags = SA_RESTART;
    noting_installed[i] = ::sigaction(HELD_SIGNALS[i], nullptr, &previous_actions[i]) == 0 &&
                          previous_actions[i].sa_handler != SIG_IGN &&
                          ::sigaction(HELD_SIGNALS[i], &noting, nullptr) == 0;
  }
}

EndRequestHold::~EndRequestHold() {
  if (--hold_depth > 0) return;
  for (size_t i = 0; i < std::size(HELD_SIGNALS); ++i)
    if (noting_installed[i]) ::sigaction(HELD_SIGNALS[i], &previous_actions[i], nullptr);
  const int noted = held_signal;
  held_signal = 0;
  if (noted != 0) ::raise(noted);
}

// ---- whole-file replacement ----

namespace {

struct ReplacementTarget {
  std::string directory; // where the file and its temporary file live
  std::string name;      // the file's own name in it
  bool exists = false;
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;
};

bool failed(std::string& reason, const std::string& why) {
  reason = why;
  return false;
}

bool failed_with_errno(std::string& reason) { return failed(reason, std::strerror(errno)); }

const char* not_regular_reason(mode_t mode) {
  if (S_ISLNK(mode)) return "it is a symbolic link";
  return S_ISDIR(mode) ? "it is a directory" : "not a regular file";
}

// Follows links (unless refused) to the file that is really replaced; false for a link to
// nothing or of another user, a name that is not a regular file, or an existing file the
// program may not write.
bool find_target(const std::filesystem::path& path, Links links, ReplacementTarget& target,
                 std::string& reason) {
  std::string real = path.string();
  struct stat status {};
  if (::lstat(real.c_str(), &status) != 0) {
    if (errno != ENOENT) return failed_with_errno(reason);
  } else {
    if (S_ISLNK(status.st_mode)) {
      if (links == Links::REFUSE) return failed(reason, not_regular_reason(status.st_mode));
      if (!link_is_trusted(path, &reason)) return false;
      char resolved[PATH_MAX];
      if (::realpath(real.c_str(), resolved) == nullptr)
        return errno == ENOENT ? failed(reason, "a link to nothing") : failed_with_errno(reason);
      real = resolved;
      if (::stat(real.c_str(), &status) != 0) return failed_with_errno(reason);
    }
    if (!S_ISREG(status.st_mode)) return failed(reason, not_regular_reason(status.st_mode));
    // Renaming over a read-only file would go behind the user's protection.
    if (no_write_bit(status.st_mode) || ::faccessat(AT_FDCWD, real.c_str(), W_OK, AT_EACCESS) != 0)
      return failed(reason, "it is read-only");
    target.exists = true;
    target.mode = status.st_mode & 07777;
    target.owner = status.st_uid;
    target.group = status.st_gid;
  }
  const std::filesystem::path real_path(real);
  target.name = real_path.filename().string();
  target.directory = real_path.has_parent_path() ? real_path.parent_path().string() : ".";
  return !target.name.empty() || failed(reason, "not a file name");
}

std::string joined(const std::string& directory, const std::string& name) {
  return (std::filesystem::path(directory) / name).string();
}

bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the leftover only while holding its lock, and only if the name still is the file
// locked: a save in progress holds the lock on its temporary file until it is renamed.
void remove_if_abandoned(const std::string& leftover) {
  int fd = open_retrying(leftover, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == EACCES)
    fd = open_retrying(leftover, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat held {};
  struct stat named {};
  if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      ::lstat(leftover.c_str(), &named) == 0 && same_file(held, named))
    ::unlink(leftover.c_str());
  ::close(fd);
}

// Temporary files of these names in `directory` that a killed run left behind, found in one
// reading of it. Only regular files of exactly the program's own shape go; anything else
// under a similar name is the user's.
void remove_leftovers_of(const std::string& directory, const std::set<std::string>& names) {
  DIR* listing = ::opendir(directory.c_str());
  if (listing == nullptr) return;
  std::vector<std::string> leftovers;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string candidate = entry->d_name;
    if (candidate.empty() || candidate[0] != '.') continue;
    for (const std::string& name : names)
      if (is_save_temp_name(candidate, name)) leftovers.push_back(joined(directory, candidate));
  }
  ::closedir(listing);
  for (const std::string& leftover : leftovers) remove_if_abandoned(leftover);
}

size_t longest_name(const std::string& directory) {
  const long limit = ::pathconf(directory.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<size_t>(limit) : NAME_MAX;
}

// Takes the lock on a new temporary file. A clean-up that locked it first (in the moment
// between creating and locking) may have removed it: then it no longer has a name.
bool lock_own_temp(int fd) {
  int locked;
  do {
    locked = ::flock(fd, LOCK_EX);
  } while (locked != 0 && errno == EINTR);
  struct stat status {};
  // A file system without locks still saves; it only keeps its leftovers.
  return ::fstat(fd, &status) == 0 && status.st_nlink > 0;
}

// Creates and locks the temporary file; never opens one that is already there.
int create_temp(const ReplacementTarget& target, std::string& temp_path, std::string& reason) {
  static std::random_device source;
  const size_t name_limit = longest_name(target.directory);
  for (int attempt = 0; attempt < 16; ++attempt) {
    temp_path = joined(target.directory, save_temp_name(target.name, source(), name_limit));
    const int created =
        open_retrying(temp_path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC);
    if (created < 0) {
      if (errno == EEXIST) continue;
      failed_with_errno(reason);
      return -1;
    }
    if (lock_own_temp(created)) return created;
    ::close(created);
  }
  failed(reason, "no temporary name was free");
  return -1;
}

bool flush_directory(const std::string& directory, std::string& reason) {
  const int opened = open_retrying(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (opened < 0) return failed_with_errno(reason);
  // Some file systems cannot flush a directory (EINVAL); the rename is then as safe as they allow.
  const bool flushed = ::fsync(opened) == 0 || errno == EINVAL;
  if (!flushed) failed_with_errno(reason);
  ::close(opened);
  return flushed;
}

// The replacement keeps the replaced file's owner and group where the program may set them
// (root may; a user may only choose among their own groups), then its permissions: a change
// of owner clears the set-id bits.
void take_over_ownership(int fd, const ReplacementTarget& target) {
  if (!target.exists) return;
  struct stat own {};
  if (::fstat(fd, &own) == 0 && (own.st_uid != target.owner || own.st_gid != target.group)) {
    const bool kept = ::fchown(fd, target.owner, target.group) == 0 ||
                      ::fchown(fd, static_cast<uid_t>(-1), target.group) == 0;
    (void)kept; // otherwise the program's own owner is all it may give
  }
  ::fchmod(fd, target.mode);
}

bool write_unflushed(int fd, const ReplacementTarget& target, const std::vector<uint8_t>& bytes,
                     std::string& reason) {
  take_over_ownership(fd, target);
  size_t done = 0;
  errno = ENOSPC; // a write that stores nothing sets no errno
  return write_all_at(fd, bytes.data(), bytes.size(), 0, done) || failed_with_errno(reason);
}

bool write_temp(int fd, const ReplacementTarget& target, const std::vector<uint8_t>& bytes,
                std::string& reason) {
  return write_unflushed(fd, target, bytes, reason) &&
         (::fsync(fd) == 0 || failed_with_errno(reason));
}

bool replace_whole(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                   Links links, std::string& reason) {
  ReplacementTarget target;
  if (!find_target(path, links, target, reason)) return false;
  remove_leftovers_of(target.directory, {target.name});
  std::string temp_path;
  const int fd = create_temp(target, temp_path, reason);
  if (fd < 0) return false;
  const std::string final_path = joined(target.directory, target.name);
  // The lock is held until the rename, so no other save's clean-up takes the file meanwhile.
  const bool replaced =
      write_temp(fd, target, bytes, reason) &&
      (std::rename(temp_path.c_str(), final_path.c_str()) == 0 || failed_with_errno(reason));
  if (!replaced) ::unlink(temp_path.c_str());
  ::close(fd);
  return replaced && flush_directory(target.directory, reason);
}

bool read_failed(FileRead& read, const std::string& why) {
  read.bytes.clear();
  read.failure = why;
  return false;
}

void read_all(int fd, uint64_t max_bytes, FileRead& read) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    read_failed(read, std::strerror(errno));
    return;
  }
  read.size = static_cast<uint64_t>(status.st_size);
  read_in_pieces(
      max_bytes, read,
      [fd](uint8_t* data, size_t count, uint64_t offset, size_t& got, std::string& failure) {
        ssize_t done;
        do {
          done = ::pread(fd, data, count, static_cast<off_t>(offset));
        } while (done < 0 && errno == EINTR);
        if (done < 0) failure = std::strerror(errno);
        got = done < 0 ? 0 : static_cast<size_t>(done);
        return done >= 0;
      });
}

} // namespace

bool system_replace_whole(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                          Links links, std::string& reason) {
  std::signal(SIGXFSZ, SIG_IGN);
  return replace_whole(path, bytes, links, reason);
}

FileRead file_read_regular(const std::filesystem::path& path, uint64_t max_bytes, Links links) {
  FileRead read;
  const std::string name = path.string();
  struct stat status {};
  const int looked =
      links == Links::FOLLOW ? ::stat(name.c_str(), &status) : ::lstat(name.c_str(), &status);
  if (looked != 0) {
    const int error = errno;
    struct stat link {};
    const bool dangling = error == ENOENT && ::lstat(name.c_str(), &link) == 0;
    read_failed(read, dangling ? "a link to nothing" : std::strerror(error));
    read.missing = error == ENOENT && !dangling;
    return read;
  }
  if (!S_ISREG(status.st_mode)) {
    read_failed(read, not_regular_reason(status.st_mode));
    return read;
  }
  const int fd = open_regular(name, O_RDONLY | (links == Links::REFUSE ? O_NOFOLLOW : 0));
  if (fd < 0) {
    read_failed(read,
                errno == EINVAL || errno == ELOOP ? "not a regular file" : std::strerror(errno));
    return read;
  }
  read_all(fd, max_bytes, read);
  ::close(fd);
  return read;
}

namespace {

// One file of a batch: its target and, from creation to rename, its locked temporary file.
struct PendingReplacement {
  const FileReplacement* file = nullptr;
  ReplacementTarget target;
  std::string temp_path;
  int fd = -1;
};

bool batch_failed(const PendingReplacement& pending, std::string& reason) {
  reason = pending.file->path.string() + ": " + reason;
  return false;
}

// Writes, flushes and renames a part of a batch whose leftovers are gone. The temporary files
// stay open, and so locked, until they are renamed: a clean-up by another save leaves them be.
bool replace_part(std::vector<PendingReplacement>& part, std::string& reason) {
  bool ok = true;
  for (PendingReplacement& next : part) {
    next.fd = create_temp(next.target, next.temp_path, reason);
    ok = next.fd >= 0 && write_unflushed(next.fd, next.target, next.file->bytes, reason);
    if (!ok) {
      batch_failed(next, reason);
      break;
    }
  }
  // Flushed only once all are written, so that the disk takes them in one go.
  for (PendingReplacement& next : part) {
    if (!ok) break;
    ok = ::fsync(next.fd) == 0 || failed_with_errno(reason);
    if (!ok) batch_failed(next, reason);
  }
  for (PendingReplacement& next : part) {
    if (next.fd < 0) break; // not created: neither is any after it
    if (ok) {
      ok = std::rename(next.temp_path.c_str(),
                       joined(next.target.directory, next.target.name).c_str()) == 0 ||
           failed_with_errno(reason);
      if (!ok) batch_failed(next, reason);
    }
    if (!ok) ::unlink(next.temp_path.c_str());
    ::close(next.fd);
  }
  return ok;
}

} // namespace

bool system_replace_all(const std::vector<FileReplacement>& files, std::string& reason) {
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<PendingReplacement> pending(files.size());
  std::map<std::string, std::set<std::string>> names_by_directory;
  for (size_t i = 0; i < files.size(); ++i) {
    pending[i].file = &files[i];
    if (!find_target(files[i].path, files[i].links, pending[i].target, reason))
      return batch_failed(pending[i], reason);
    names_by_directory[pending[i].target.directory].insert(pending[i].target.name);
  }
  // Each directory is read once: reading it again for each of many files is slow.
  for (const auto& [directory, names] : names_by_directory) remove_leftovers_of(directory, names);
  // A bounded number of files is open at once, far below any system's limit.
  constexpr size_t open_at_once = 128;
  for (size_t first = 0; first < pending.size(); first += open_at_once) {
    std::vector<PendingReplacement> part(
        pending.begin() + std::ptrdiff_t(first),
        pending.begin() + std::ptrdiff_t(std::min(pending.size(), first + open_at_once)));
    if (!replace_part(part, reason)) return false;
  }
  for (const auto& entry : names_by_directory)
    if (!flush_directory(entry.first, reason)) return false;
  return true;
}

} // namespace platform
