#pragma once
// Decodes the PNG files the host writes (8-bit RGB or palette, unfiltered rows, a palette's
// transparency), checking every chunk's CRC, so tests can compare pictures pixel by pixel.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavix::test_support {

struct DecodedPng {
  int width = 0;
  int height = 0;
  int colour_type = 0;
  std::vector<uint32_t> palette; // colour type 3
  std::vector<uint8_t> indices;  // colour type 3
  std::vector<uint8_t> alpha;    // colour type 3: tRNS, from entry 0; entries past it are opaque
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, row by row, for both types
};

// nullopt with `error` set when the bytes are not such a PNG.
std::optional<DecodedPng> decode_png(const std::vector<uint8_t>& bytes,
                                     std::string* error = nullptr);

} // namespace tavix::test_support
