/*
 * Builds a layer payload in steps that share no state: little_endian lays cell values out as
 * bytes, deflate_bytes can compress them, and base64_encode turns either result into text.
 */
#pragma once
// Tile layer data encoded the ways Tiled writes it, for maps the tests make.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

namespace tavix::test_support {

// Cuts each three bytes into four 6-bit indices; missing bytes count as zero bits and show as '='.
// The single byte 0x4D gives indices 19 and 16, then two pads: "TQ==".
inline std::string base64_encode(const std::vector<uint8_t>& bytes) {
  const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const uint32_t bits = uint32_t(bytes[i]) << 16 |
                          (i + 1 < bytes.size() ? uint32_t(bytes[i + 1]) << 8 : 0) |
                          (i + 2 < bytes.size() ? bytes[i + 2] : 0);
    out += alphabet[bits >> 18 & 63];
    out += alphabet[bits >> 12 & 63];
    out += i + 1 < bytes.size() ? alphabet[bits >> 6 & 63] : '=';
    out += i + 2 < bytes.size() ? alphabet[bits & 63] : '=';
  }
  return out;
}

// zlib's own stream (window bits 15) or a gzip member (31).
inline std::vector<uint8_t> deflate_bytes(const std::vector<uint8_t>& raw, int window_bits) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, window_bits, 8, Z_DEFAULT_STRATEGY);
  // Sized so that the single Z_FINISH call below can write the whole stream; total_out then trims
  // the unused tail.
  std::vector<uint8_t> out(deflateBound(&stream, uLong(raw.size())) + 32);
  stream.next_in = const_cast<Bytef*>(raw.data());
  stream.avail_in = uInt(raw.size());
  stream.next_out = out.data();
  stream.avail_out = uInt(out.size());
  EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

inline std::vector<uint8_t> little_endian(const std::vector<uint32_t>& gids) {
  std::vector<uint8_t> bytes;
  // Lowest byte first: 0x80000001 becomes 01 00 00 80.
  for (uint32_t gid : gids)
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(uint8_t(gid >> shift));
  return bytes;
}

} // namespace tavix::test_support
