/*
 * Reads a regular file and reduces it to size and hash; the hash covers at most 4294967295 bytes,
 * the size the full length.
 */
#include "platform/file_fingerprint.h"

#include "platform/content_hash.h"
#include "platform/files.h"

namespace platform {

FileFingerprint file_fingerprint(const std::filesystem::path& path) {
  const FileRead read = file_read_regular(path, UINT32_MAX);
  FileFingerprint print;
  if (read.missing || !read.failure.empty()) return print;
  print.exists = true;
  print.size = read.size;
  print.hash = content_hash(read.bytes);
  return print;
}

} // namespace platform
