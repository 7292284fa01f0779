/*
 * Turns a recovery copy into one checksummed block of bytes and back, and derives the path each
 * copy is kept under. Encoding appends fields in a fixed order that decoding must mirror exactly.
 * Decoding checks the magic and the trailing hash before it reads any field through a
 * bounds-checked cursor, and gives nothing on a mismatch.
 */
#include "editor/level/recovery_file.h"

#include <cstring>

#include "editor/base/upper_case.h"
#include "platform/content_hash.h"
#include "platform/user_folders.h"

namespace tavix {

namespace {

constexpr char MAGIC[8] = {'T', 'V', 'X', 'R', 'E', 'C', 'O', 'V'};
constexpr uint16_t VERSION_NUMBER = 1;
// A level file is at most 192 KiB and a path a few thousand bytes; more is damage.
constexpr uint32_t LONGEST_PART = 1u << 20;

// Lowest byte first: 0x0102 in 2 bytes becomes 02 01.
void put(std::vector<uint8_t>& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void put_part(std::vector<uint8_t>& out, const uint8_t* data, size_t count) {
  put(out, count, 4);
  out.insert(out.end(), data, data + count);
}

// Keeps at <= bytes.size(), so the subtractions below cannot wrap. A failed read leaves ok false
// for good, so callers may read on and test it once at the end.
struct Reader {
  const std::vector<uint8_t>& bytes;
  size_t at = 0;
  bool ok = true;
  uint64_t take(int count) {
    if (bytes.size() - at < static_cast<size_t>(count)) {
      ok = false;
      return 0;
    }
    uint64_t value = 0;
    for (int i = 0; i < count; ++i) value |= uint64_t{bytes[at++]} << (8 * i);
    return value;
  }
  std::vector<uint8_t> part() {
    const uint64_t length = take(4);
    if (!ok || length > LONGEST_PART || bytes.size() - at < length) {
      ok = false;
      return {};
    }
    at += length;
    return {bytes.begin() + static_cast<std::ptrdiff_t>(at - length),
            bytes.begin() + static_cast<std::ptrdiff_t>(at)};
  }
};

} // namespace

std::vector<uint8_t> encode_recovery_copy(const RecoveryCopy& copy) {
  std::vector<uint8_t> out(MAGIC, MAGIC + sizeof MAGIC);
  put(out, VERSION_NUMBER, 2);
  put(out, 0, 2);
  put(out, copy.base_size, 8);
  put(out, copy.base_hash, 8);
  put(out, static_cast<uint64_t>(copy.time_ms), 8);
  put_part(out, reinterpret_cast<const uint8_t*>(copy.folder.data()), copy.folder.size());
  put_part(out, reinterpret_cast<const uint8_t*>(copy.name.data()), copy.name.size());
  put_part(out, copy.level.data(), copy.level.size());
  // The hash is computed before put appends it, so it does not cover itself.
  put(out, platform::content_hash(out), 8);
  return out;
}

std::optional<RecoveryCopy> decode_recovery_copy(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < sizeof MAGIC + 8 || std::memcmp(bytes.data(), MAGIC, sizeof MAGIC) != 0)
    return std::nullopt;
  // The size check above guarantees at least 16 bytes, so size - 8 cannot wrap.
  if (platform::content_hash(bytes.data(), bytes.size() - 8) !=
      Reader{bytes, bytes.size() - 8}.take(8))
    return std::nullopt;
  Reader in{bytes, sizeof MAGIC};
  RecoveryCopy copy;
  if (in.take(2) != VERSION_NUMBER) return std::nullopt;
  in.take(2);
  copy.base_size = in.take(8);
  copy.base_hash = in.take(8);
  copy.time_ms = static_cast<int64_t>(in.take(8));
  const std::vector<uint8_t> folder = in.part();
  const std::vector<uint8_t> name = in.part();
  copy.level = in.part();
  // The parts must end exactly where the hash starts: this rejects leftover bytes as well as a
  // length that runs into the hash.
  if (!in.ok || in.at != bytes.size() - 8) return std::nullopt;
  copy.folder.assign(folder.begin(), folder.end());
  copy.name.assign(name.begin(), name.end());
  return copy;
}

std::filesystem::path recovery_folder() { return platform::user_state_folder() / "recovery"; }

std::filesystem::path recovery_copy_path(const std::string& folder, const std::string& name) {
  // The zero byte keeps "ab" + "c" apart from "a" + "bc"; upper-casing gives one copy to names
  // differing only in case.
  const std::string key = folder + '\0' + upper_case(name);
  const uint64_t hash =
      platform::content_hash(reinterpret_cast<const uint8_t*>(key.data()), key.size());
  return recovery_folder() / (platform::hash_text(hash) + ".recovery");
}

} // namespace tavix
