/*
 * Decodes text in one pass, looking each character up in a table built at compile time and turning
 * every four 6-bit values into up to three bytes. The first character that breaks the rules ends
 * the decoding with nullopt, so a caller gets the whole result or none of it.
 */
#include "tmxformat/base64.h"

#include <array>

namespace tmx {

namespace {

constexpr int NOT_BASE64 = -1;
constexpr int PADDING = -2;

constexpr std::array<int, 256> make_table() {
  std::array<int, 256> table{};
  // Zero is the value of 'A', so unused entries need a mark of their own.
  for (int& entry : table) entry = NOT_BASE64;
  const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(alphabet[i])] = i;
  table['='] = PADDING;
  return table;
}

constexpr std::array<int, 256> table = make_table();

bool is_space(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

} // namespace

std::optional<std::vector<uint8_t>> base64_decode(std::string_view text) {
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  int group[4];
  int filled = 0;
  int padding = 0;
  for (const char c : text) {
    if (is_space(c)) continue;
    const int value = table[static_cast<unsigned char>(c)];
    if (value == NOT_BASE64) return std::nullopt;
    if (value == PADDING) {
      // Padding only in the last two places of the last group.
      if (filled < 2) return std::nullopt;
      ++padding;
    } else if (padding > 0) {
      return std::nullopt;
    }
    // Padding fills its place with zero bits, and the count decides how many bytes are kept:
    // "TQ==" gives 19 and 16, the bits 0x4D0000, and only the byte 0x4D.
    group[filled++] = value == PADDING ? 0 : value;
    if (filled < 4) continue;
    const uint32_t bits = uint32_t(group[0]) << 18 | uint32_t(group[1]) << 12 |
                          uint32_t(group[2]) << 6 | uint32_t(group[3]);
    out.push_back(static_cast<uint8_t>(bits >> 16));
    if (padding < 2) out.push_back(static_cast<uint8_t>(bits >> 8));
    if (padding < 1) out.push_back(static_cast<uint8_t>(bits));
    filled = 0;
    if (padding > 0) padding = 3; // nothing may follow a padded group
  }
  // An incomplete last group is refused; empty text gives an empty vector.
  if (filled != 0) return std::nullopt;
  return out;
}

} // namespace tmx
