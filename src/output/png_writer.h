#pragma once
// A small PNG encoder over zlib: 8-bit RGB for screenshots, 8-bit palette images for tools
// that render whole levels (up to 4096 x 512 and more).
#include <cstdint>
#include <filesystem>
#include <vector>

namespace host {

// Pixels as 0x00RRGGBB, row by row (the layout of platform::screen_to_rgb).
std::vector<uint8_t> encode_png_rgb(int width, int height, const uint32_t* pixels);

// Colour indices row by row and a palette of 1..256 entries as 0x00RRGGBB; an index beyond
// the palette is written as 0. Compressed for speed rather than size. The entry
// `transparent_index`, when not -1, is fully transparent.
std::vector<uint8_t> encode_png_indexed(int width, int height, const uint8_t* indices,
                                        const uint32_t* palette, int palette_size,
                                        int transparent_index = -1);

// Replaces the file at `path` by the bytes in one step (platform::file_replace_whole), so that
// a failed write never leaves a truncated picture. False when any step fails, with why in
// `reason` when given.
bool write_file_replacing(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                          std::string* reason = nullptr);

} // namespace host
