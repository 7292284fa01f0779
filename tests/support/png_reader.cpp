/*
 * Turns PNG bytes into pixels in two passes. The first walks the chunks, checks each CRC and
 * gathers header, palette, alpha and packed data; the second inflates that data and expands it row
 * by row. The first broken rule ends decoding with a reason and no picture.
 */
#include "support/png_reader.h"

#include <cstring>

#include <zlib.h>

namespace tavix::test_support {
namespace {

uint32_t read_u32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

} // namespace

std::optional<DecodedPng> decode_png(const std::vector<uint8_t>& bytes, std::string* error) {
  const auto fail = [&](const char* why) -> std::optional<DecodedPng> {
    if (error) *error = why;
    return std::nullopt;
  };
  static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() < 8 || std::memcmp(bytes.data(), signature, 8) != 0) return fail("no signature");
  DecodedPng png;
  std::vector<uint8_t> packed;
  bool ended = false;
  size_t at = 8;
  while (!ended) {
    // Length, type and CRC take 12 bytes even in a chunk without data, so this check makes the
    // length readable before it is used.
    if (at + 12 > bytes.size()) return fail("truncated chunk");
    const uint32_t length = read_u32(&bytes[at]);
    if (at + 12 + length > bytes.size()) return fail("chunk past the end");
    const std::string type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
    const uint8_t* data = &bytes[at + 8];
    // The CRC covers the four type bytes and the data, but not the length field.
    const uLong crc = crc32(0L, &bytes[at + 4], length + 4);
    if (crc != read_u32(data + length)) return fail("bad CRC");
    if (type == "IHDR") {
      if (length != 13) return fail("bad IHDR");
      png.width = static_cast<int>(read_u32(data));
      png.height = static_cast<int>(read_u32(data + 4));
      png.colour_type = data[9];
      if (data[8] != 8 || (png.colour_type != 2 && png.colour_type != 3) || data[10] || data[11] ||
          data[12])
        return fail("unsupported IHDR");
    } else if (type == "PLTE") {
      if (length % 3 != 0 || length == 0 || length > 768) return fail("bad PLTE");
      for (uint32_t i = 0; i < length; i += 3)
        png.palette.push_back((uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) |
                              data[i + 2]);
    } else if (type == "tRNS") {
      // Needing a filled palette also makes PLTE come before tRNS. Fewer alpha values than palette
      // entries are accepted.
      if (png.colour_type != 3 || png.palette.empty() || length > png.palette.size())
        return fail("bad tRNS");
      png.alpha.assign(data, data + length);
    } else if (type == "IDAT") {
      // Image data may be split over several IDAT chunks; joined in order they form one zlib
      // stream.
      packed.insert(packed.end(), data, data + length);
    } else if (type == "IEND") {
      ended = true;
    }
    at += 12 + length;
  }
  if (at != bytes.size()) return fail("bytes after IEND");
  // The sizes stay 0 without an IHDR; one too big for int turns negative and is refused here too.
  if (png.width <= 0 || png.height <= 0) return fail("no IHDR");
  if (png.colour_type == 3 && png.palette.empty()) return fail("no PLTE");
  const size_t bytes_per_pixel = png.colour_type == 2 ? 3 : 1;
  // Each row starts with a filter byte: an RGB row 2 pixels wide takes 1 + 3 * 2 = 7 bytes.
  const size_t row_bytes = 1 + bytes_per_pixel * static_cast<size_t>(png.width);
  // With the spare byte, data one byte too long still inflates and is then caught by the size
  // comparison; anything longer makes uncompress fail.
  std::vector<uint8_t> raw(row_bytes * static_cast<size_t>(png.height) + 1);
  uLongf raw_size = static_cast<uLongf>(raw.size());
  if (uncompress(raw.data(), &raw_size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK)
    return fail("bad image data");
  if (raw_size != raw.size() - 1) return fail("wrong image data size");
  for (int y = 0; y < png.height; ++y) {
    const uint8_t* row = raw.data() + row_bytes * static_cast<size_t>(y);
    if (row[0] != 0) return fail("filtered row");
    for (int x = 0; x < png.width; ++x) {
      if (png.colour_type == 2) {
        const uint8_t* p = row + 1 + 3 * static_cast<size_t>(x);
        png.pixels.push_back((uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2]);
      } else {
        const uint8_t index = row[1 + x];
        // Checked before the lookup below, which would otherwise read past the palette.
        if (index >= png.palette.size()) return fail("index beyond the palette");
        png.indices.push_back(index);
        png.pixels.push_back(png.palette[index]);
      }
    }
  }
  return png;
}

} // namespace tavix::test_support
