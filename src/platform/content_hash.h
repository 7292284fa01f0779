#pragma once
// A 64-bit hash of bytes (FNV-1a), to tell contents apart and to check a file of the program's
// own for damage. Not a defence against someone who means harm.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

constexpr uint64_t CONTENT_HASH_START = 14695981039346656037ull;

uint64_t content_hash(const uint8_t* data, size_t count, uint64_t hash = CONTENT_HASH_START);
inline uint64_t content_hash(const std::vector<uint8_t>& bytes) {
  return content_hash(bytes.data(), bytes.size());
}
// Sixteen lower-case hex digits.
std::string hash_text(uint64_t hash);

} // namespace platform
