#pragma once
// Base64 as TMX layer data uses it (the standard alphabet, '=' padding). Whitespace around
// and between the characters is skipped, as Tiled writes the data indented.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tmx {

// nullopt for a character outside the alphabet or a length that is not whole groups of four.
std::optional<std::vector<uint8_t>> base64_decode(std::string_view text);

} // namespace tmx
