// The TMX reader and the map-to-level conversion on any text: an input is a map, and after
// its first NUL byte the text every external tileset it names reads as. Whatever it holds,
// the result is level bytes or a refusal, never a crash or a read outside any array.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "leveltool/level_source.h"
#include "leveltool/tmx_import.h"
#include "tmxformat/tmx_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  const std::string_view map = input.substr(0, split);
  const std::string tileset =
      split == std::string_view::npos ? std::string() : std::string(input.substr(split + 1));
  try {
    tmx::read_tileset(tileset, "tileset");
  } catch (const tmx::FormatError&) {}
  try {
    const auto bytes =
        leveltools::level_from_tmx_text(map, [&](const std::string&) { return tileset; });
    if (bytes.empty()) std::abort(); // a map that is accepted always gives a level file
  } catch (const leveltools::ToolError&) {}
  return 0;
}
