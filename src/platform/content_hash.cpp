/*
 * Folds bytes one by one into a 64-bit hash and writes such a hash as fixed-width text.
 */
#include "platform/content_hash.h"

namespace platform {

uint64_t content_hash(const uint8_t* data, size_t count, uint64_t hash) {
  for (size_t i = 0; i < count; ++i) hash = (hash ^ data[i]) * 1099511628211ull;
  return hash;
}

std::string hash_text(uint64_t hash) {
  static const char digits[] = "0123456789abcdef";
  std::string text(16, '0');
  // Filled from the last digit back, so small hashes keep leading zeros.
  for (int i = 15; i >= 0; --i, hash >>= 4) text[static_cast<size_t>(i)] = digits[hash & 0xF];
  return text;
}

} // namespace platform
