/*
 * Converts tile layer data between text and gids. decode_tile_data chooses a path by encoding: CSV
 * goes straight to parse_csv, while base64 text is decoded to bytes, unpacked by inflate_bytes if
 * compressed, and joined into 32-bit numbers. Both paths meet in one final count check, so a
 * returned vector has exactly the requested size. encode_csv goes the other way and writes text
 * that parse_csv accepts. Problems in the data are thrown as FormatError, with the caller's place
 * in front.
 */
#include "tmxformat/tile_data.h"

#include <zlib.h>

#include "tmxformat/base64.h"
#include "tmxformat/tmx_map.h"

namespace tmx {

namespace {

// Reads digits by hand, so signs, decimal points and letters are refused. Too few numbers, or
// blank text, come back as a short vector for decode_tile_data to judge.
std::vector<uint32_t> parse_csv(const std::string& place, std::string_view text, size_t count) {
  std::vector<uint32_t> gids;
  gids.reserve(count);
  size_t at = 0;
  auto skip_space = [&] {
    while (at < text.size() &&
           (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t'))
      ++at;
  };
  skip_space();
  while (at < text.size()) {
    uint64_t value = 0;
    const size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      value = value * 10 + uint64_t(text[at] - '0');
      // Checked after every digit, so the 64-bit value never gets near wrapping: 4294967295
      // passes, while 4294967296 is refused at its last digit.
      if (value > 0xFFFFFFFFu)
        throw FormatError{place + ": tile number " +
                          std::string(text.substr(start, at - start + 1)) + "... is too large"};
      ++at;
    }
    if (at == start)
      throw FormatError{place + ": CSV data holds something other than tile numbers"};
    // Checked before the push, so overlong text cannot grow the vector beyond count.
    if (gids.size() == count)
      throw FormatError{place + ": more than " + std::to_string(count) + " tiles in the data"};
    gids.push_back(static_cast<uint32_t>(value));
    skip_space();
    if (at < text.size() && text[at] == ',') {
      ++at;
      skip_space();
      // A comma promises another number: "1,2," is refused here, and "1,,2" on the next round,
      // where no digit is found.
      if (at == text.size()) throw FormatError{place + ": CSV data ends in a comma"};
    } else if (at < text.size()) {
      throw FormatError{place + ": CSV data holds something other than tile numbers"};
    }
  }
  return gids;
}

// zlib or gzip, told apart by the header (inflate's automatic detection).
std::vector<uint8_t> inflate_bytes(const std::string& place, const std::vector<uint8_t>& packed,
                                   size_t expected) {
  // For 4 cells expected is 16 and the buffer 17 bytes. A 17-byte result fits but fails the
  // caller's multiple-of-4 check; a longer one cannot finish, so inflate does not report the
  // stream's end.
  std::vector<uint8_t> out(expected + 1); // one spare byte shows data longer than expected
  z_stream stream{};
  if (inflateInit2(&stream, 15 + 32) != Z_OK)
    throw FormatError{place + ": cannot start decompression"};
  stream.next_in = const_cast<Bytef*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = inflate(&stream, Z_FINISH);
  const size_t produced = out.size() - stream.avail_out;
  // Runs before the result is examined, so the throw below does not leak zlib's state.
  inflateEnd(&stream);
  if (result != Z_STREAM_END)
    throw FormatError{place + ": compressed data is damaged or longer than the layer"};
  // A stream that is too short ends normally; cutting the buffer to the real length lets the
  // caller's count check notice it.
  out.resize(produced);
  return out;
}

} // namespace

std::vector<uint32_t> decode_tile_data(const std::string& place, const std::string& encoding,
                                       const std::string& compression, std::string_view text,
                                       size_t count) {
  std::vector<uint32_t> gids;
  if (encoding == "csv") {
    if (!compression.empty()) throw FormatError{place + ": CSV data cannot be compressed"};
    gids = parse_csv(place, text, count);
  } else if (encoding == "base64") {
    auto bytes = base64_decode(text);
    if (!bytes) throw FormatError{place + ": base64 data is damaged"};
    if (compression == "zstd")
      throw FormatError{place + ": zstd-compressed data is not supported (use zlib or gzip)"};
    if (compression == "zlib" || compression == "gzip")
      bytes = inflate_bytes(place, *bytes, count * 4);
    else if (!compression.empty())
      throw FormatError{place + ": unknown compression '" + compression + "'"};
    if (bytes->size() % 4 != 0)
      throw FormatError{place + ": data is not whole 4-byte tile numbers"};
    gids.reserve(bytes->size() / 4);
    for (size_t i = 0; i + 4 <= bytes->size(); i += 4) {
      // Gids are stored lowest byte first: 05 00 00 80 becomes 0x80000005, tile 5 with the top
      // flag set. Widening each byte before the shift keeps the highest one out of the sign bit of
      // an int.
      const uint8_t* b = bytes->data() + i;
      gids.push_back(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                     uint32_t(b[3]) << 24);
    }
  } else {
    throw FormatError{place + ": unknown encoding '" + encoding + "'"};
  }
  if (gids.size() != count)
    throw FormatError{place + ": " + std::to_string(gids.size()) +
                      " tiles in the data, the layer has " + std::to_string(count) + " cells"};
  return gids;
}

// Gids 1,2,3,4 with width 2 give "\n1,2,\n3,4\n". A width of 0 or less gives a single line and
// avoids the division by zero in the remainder.
std::string encode_csv(const std::vector<uint32_t>& gids, int width) {
  std::string out = "\n";
  for (size_t i = 0; i < gids.size(); ++i) {
    out += std::to_string(gids[i]);
    if (i + 1 < gids.size()) out += ',';
    if (width > 0 && (i + 1) % size_t(width) == 0) out += '\n';
  }
  return out;
}

} // namespace tmx
