// The file services over POSIX descriptors, so that every refused write is seen.
//
// Opening a file ignores SIGXFSZ for the whole process: a write beyond a file-size limit then
// fails with EFBIG and is reported as false, instead of the signal killing the program.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

#include "platform/files.h"

namespace platform {

namespace {

int descriptor = -1;
uint32_t position = 0;

std::string path_of(const std::string& name) { return (files_directory() / name).string(); }

uint32_t advanced(uint32_t from, size_t count) {
  const uint64_t end = static_cast<uint64_t>(from) + count;
  return end > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                    : static_cast<uint32_t>(end);
}

// Writes all of `data` at `offset`; the count written before a refusal is in `done`.
bool write_all_at(int fd, const uint8_t* data, size_t count, uint64_t offset, size_t& done) {
  done = 0;
  while (done < count) {
    const ssize_t written = ::pwrite(fd, data + done, count - done, static_cast<off_t>(offset + done));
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
  if (::stat(path.c_str(), &status) == 0) return S_ISREG(status.st_mode) ? NameKind::REGULAR : NameKind::OTHER;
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

bool open_file_one(const std::string& name, bool create) {
  file_close();
  if (!file_name_is_plain(name)) return false;
  std::signal(SIGXFSZ, SIG_IGN);
  const std::string path = path_of(name);
  const NameKind kind = kind_of(path);
  if (kind == NameKind::OTHER || (kind == NameKind::MISSING && !create)) return false;
  int opened = open_regular(path, O_RDWR | (create ? O_CREAT : 0));
  // A file the user may read but not write (installed game data, a protected level) is still
  // read; its writes then fail instead of the file looking missing.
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
  return file_exists(name) && ::faccessat(AT_FDCWD, path_of(name).c_str(), W_OK, AT_EACCESS) != 0;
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

// ---- whole-file replacement ----

namespace {

constexpr int HELD_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};
volatile sig_atomic_t held_signal = 0;

extern "C" void remember_signal(int signal_number) { held_signal = signal_number; }

// While alive, the held signals are only noted; on leaving, the program's own handling is put
// back and a noted signal is raised again, so it ends the program (or does whatever the host
// asked for) once the file is in a consistent state. A signal the program ignores stays ignored.
class SignalHold {
public:
  SignalHold() {
    held_signal = 0;
    for (size_t i = 0; i < std::size(HELD_SIGNALS); ++i) {
      struct sigaction noting {};
      noting.sa_handler = remember_signal;
      sigemptyset(&noting.sa_mask);
      noting.sa_flags = SA_RESTART;
      installed_[i] = ::sigaction(HELD_SIGNALS[i], nullptr, &previous_[i]) == 0 &&
                      previous_[i].sa_handler != SIG_IGN &&
                      ::sigaction(HELD_SIGNALS[i], &noting, nullptr) == 0;
    }
  }
  ~SignalHold() {
    for (size_t i = 0; i < std::size(HELD_SIGNALS); ++i)
      if (installed_[i]) ::sigaction(HELD_SIGNALS[i], &previous_[i], nullptr);
    const int noted = held_signal;
    held_signal = 0;
    if (noted != 0) ::raise(noted);
  }
  SignalHold(const SignalHold&) = delete;
  SignalHold& operator=(const SignalHold&) = delete;

private:
  struct sigaction previous_[std::size(HELD_SIGNALS)] {};
  bool installed_[std::size(HELD_SIGNALS)] {};
};

struct ReplacementTarget {
  std::string directory; // where the file and its temporary file live
  std::string name;      // the file's own name in it
  bool exists = false;
  mode_t mode = 0;
};

// Follows links to the file that is really replaced; false for a link to nothing, a name
// that is not a regular file, or an existing file the program may not write.
bool find_target(const std::filesystem::path& path, ReplacementTarget& target) {
  std::string real = path.string();
  struct stat status {};
  if (::lstat(real.c_str(), &status) != 0) {
    if (errno != ENOENT) return false;
  } else {
    if (S_ISLNK(status.st_mode)) {
      char resolved[PATH_MAX];
      if (::realpath(real.c_str(), resolved) == nullptr) return false;
      real = resolved;
      if (::stat(real.c_str(), &status) != 0) return false;
    }
    if (!S_ISREG(status.st_mode)) return false;
    // Renaming over a read-only file would go behind the user's protection.
    if (::faccessat(AT_FDCWD, real.c_str(), W_OK, AT_EACCESS) != 0) return false;
    target.exists = true;
    target.mode = status.st_mode & 07777;
  }
  const std::filesystem::path real_path(real);
  target.name = real_path.filename().string();
  target.directory = real_path.has_parent_path() ? real_path.parent_path().string() : ".";
  return !target.name.empty();
}

std::string joined(const std::string& directory, const std::string& name) {
  return (std::filesystem::path(directory) / name).string();
}

// Temporary files of this name that a killed run left behind. Only regular files of exactly
// the program's own shape go; anything else under a similar name is the user's.
void remove_leftovers(const ReplacementTarget& target) {
  DIR* listing = ::opendir(target.directory.c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = ::readdir(listing)) {
    if (!is_save_temp_name(entry->d_name, target.name)) continue;
    const std::string leftover = joined(target.directory, entry->d_name);
    struct stat status {};
    if (::lstat(leftover.c_str(), &status) == 0 && S_ISREG(status.st_mode)) ::unlink(leftover.c_str());
  }
  ::closedir(listing);
}

// The same for several files of one directory, in one reading of it.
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
  for (const std::string& leftover : leftovers) {
    struct stat status {};
    if (::lstat(leftover.c_str(), &status) == 0 && S_ISREG(status.st_mode)) ::unlink(leftover.c_str());
  }
}

// Creates the temporary file; never opens one that is already there.
int create_temp(const ReplacementTarget& target, std::string& temp_path) {
  static std::random_device source;
  for (int attempt = 0; attempt < 16; ++attempt) {
    temp_path = joined(target.directory, save_temp_name(target.name, source()));
    const int created = open_retrying(temp_path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC);
    if (created >= 0 || errno != EEXIST) return created;
  }
  return -1;
}

bool flush_directory(const std::string& directory) {
  const int opened = open_retrying(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (opened < 0) return false;
  // Some file systems cannot flush a directory (EINVAL); the rename is then as safe as they allow.
  const bool flushed = ::fsync(opened) == 0 || errno == EINVAL;
  ::close(opened);
  return flushed;
}

bool write_temp(int fd, const ReplacementTarget& target, const std::vector<uint8_t>& bytes) {
  if (target.exists) ::fchmod(fd, target.mode); // the replaced file keeps its permissions
  size_t done = 0;
  return write_all_at(fd, bytes.data(), bytes.size(), 0, done) && ::fsync(fd) == 0;
}

} // namespace

bool file_replace_whole(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  SignalHold hold;
  std::signal(SIGXFSZ, SIG_IGN);
  ReplacementTarget target;
  if (!find_target(path, target)) return false;
  remove_leftovers(target);
  std::string temp_path;
  const int fd = create_temp(target, temp_path);
  if (fd < 0) return false;
  const bool written = write_temp(fd, target, bytes);
  const bool closed = ::close(fd) == 0;
  const std::string final_path = joined(target.directory, target.name);
  if (!written || !closed || std::rename(temp_path.c_str(), final_path.c_str()) != 0) {
    ::unlink(temp_path.c_str());
    return false;
  }
  return flush_directory(target.directory);
}

bool files_replace_whole(const std::vector<FileReplacement>& files) {
  SignalHold hold;
  std::signal(SIGXFSZ, SIG_IGN);
  struct Pending {
    ReplacementTarget target;
    std::string temp_path;
  };
  std::vector<Pending> pending(files.size());
  std::map<std::string, std::set<std::string>> names_by_directory;
  for (size_t i = 0; i < files.size(); ++i) {
    if (!find_target(files[i].path, pending[i].target)) return false;
    names_by_directory[pending[i].target.directory].insert(pending[i].target.name);
  }
  // Each directory is read once: reading it again for each of many files is slow.
  for (const auto& [directory, names] : names_by_directory) remove_leftovers_of(directory, names);
  size_t created = 0;
  const auto give_up = [&] {
    for (size_t i = 0; i < created; ++i) ::unlink(pending[i].temp_path.c_str());
    return false;
  };
  for (; created < files.size(); ++created) {
    Pending& next = pending[created];
    const int fd = create_temp(next.target, next.temp_path);
    if (fd < 0) return give_up();
    if (next.target.exists) ::fchmod(fd, next.target.mode);
    size_t done = 0;
    const bool written = write_all_at(fd, files[created].bytes.data(), files[created].bytes.size(), 0, done);
    if (::close(fd) != 0 || !written) {
      ++created;
      return give_up();
    }
  }
  // Flushed only once all are written, so that the disk takes them in one go.
  for (const Pending& file : pending) {
    const int fd = open_retrying(file.temp_path, O_WRONLY | O_CLOEXEC);
    const bool flushed = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!flushed) return give_up();
  }
  for (size_t i = 0; i < pending.size(); ++i) {
    const std::string final_path = joined(pending[i].target.directory, pending[i].target.name);
    if (std::rename(pending[i].temp_path.c_str(), final_path.c_str()) != 0) {
      pending.erase(pending.begin(), pending.begin() + std::ptrdiff_t(i));
      created -= i;
      return give_up();
    }
  }
  for (const auto& entry : names_by_directory)
    if (!flush_directory(entry.first)) return false;
  return true;
}

} // namespace platform
