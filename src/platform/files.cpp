// DOS-style file #1 over a POSIX descriptor, so that every refused write is seen.
//
// Opening a file ignores SIGXFSZ for the whole process: a write beyond a file-size limit then
// fails with EFBIG and is reported as false, instead of the signal killing the program.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <limits>

namespace platform {

namespace {

std::filesystem::path directory = ".";
int descriptor = -1;
uint32_t position = 0;

std::string path_of(const std::string& name) { return (directory / name).string(); }

uint32_t advanced(uint32_t from, size_t count) {
  const uint64_t end = static_cast<uint64_t>(from) + count;
  return end > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                    : static_cast<uint32_t>(end);
}

// Writes all of `data` at the position; a gap before it reads back as zero bytes.
bool write_at_position(const uint8_t* data, size_t count) {
  if (descriptor < 0) return false;
  size_t done = 0;
  while (done < count) {
    const ssize_t written =
        ::pwrite(descriptor, data + done, count - done, static_cast<off_t>(position) + done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      position = advanced(position, done);
      return false;
    }
    done += static_cast<size_t>(written);
  }
  position = advanced(position, count);
  return true;
}

} // namespace

void files_set_directory(const std::filesystem::path& new_directory) { directory = new_directory; }
const std::filesystem::path& files_directory() { return directory; }

bool file_name_is_plain(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

namespace {
int open_retrying(const std::string& name, int flags) {
  int opened;
  do {
    opened = ::open(path_of(name).c_str(), flags, 0666);
  } while (opened < 0 && errno == EINTR);
  return opened;
}
} // namespace

bool file_open(const std::string& name) {
  file_close();
  if (!file_name_is_plain(name)) return false;
  std::signal(SIGXFSZ, SIG_IGN);
  int opened = open_retrying(name, O_RDWR | O_CREAT | O_CLOEXEC);
  // A file the user may read but not write (installed game data, a protected level) is still
  // read; its writes then fail instead of the file looking missing.
  if (opened < 0 && (errno == EACCES || errno == EPERM || errno == EROFS) && file_exists(name))
    opened = open_retrying(name, O_RDONLY | O_CLOEXEC);
  if (opened < 0) return false;
  descriptor = opened;
  position = 0;
  return true;
}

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

uint8_t file_read_byte() {
  uint8_t byte = 0;
  file_read_block(&byte, 1);
  return byte;
}

uint16_t file_read_word() {
  uint8_t bytes[2] = {};
  file_read_block(bytes, 2);
  return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

bool file_write_block(const uint8_t* data, size_t count) { return write_at_position(data, count); }
bool file_write_byte(uint8_t value) { return write_at_position(&value, 1); }

bool file_write_word(uint16_t value) {
  const uint8_t bytes[2] = {static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>(value >> 8)};
  return write_at_position(bytes, 2);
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
  struct stat status {};
  return file_name_is_plain(name) && ::stat(path_of(name).c_str(), &status) == 0 &&
         S_ISREG(status.st_mode);
}

bool file_is_read_only(const std::string& name) {
  return file_exists(name) && ::faccessat(AT_FDCWD, path_of(name).c_str(), W_OK, AT_EACCESS) != 0;
}

bool file_delete(const std::string& name) {
  return file_name_is_plain(name) && ::unlink(path_of(name).c_str()) == 0;
}

bool file_rename(const std::string& from, const std::string& to) {
  return file_name_is_plain(from) && file_name_is_plain(to) &&
         std::rename(path_of(from).c_str(), path_of(to).c_str()) == 0;
}

} // namespace platform
