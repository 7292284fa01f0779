#pragma once
// The gids of a tile layer from the text of its <data> element.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tmx {

// encoding "csv" or "base64" (compression "", "zlib" or "gzip"); exactly `count` gids or a
// FormatError whose message starts with `place`.
std::vector<uint32_t> decode_tile_data(const std::string& place, const std::string& encoding,
                                       const std::string& compression, std::string_view text,
                                       size_t count);

// Gids as TMX CSV: one map row per line, each value followed by a comma but the very last.
std::string encode_csv(const std::vector<uint32_t>& gids, int width);

} // namespace tmx
