#pragma once
// What a map reader says when it refuses a map; empty when it reads it.
#include <string>

#include "tmxformat/map_formats.h"

namespace tavix::test_support {

inline std::string map_refusal(const std::string& text, const tmx::TilesetLoader& load_tileset) {
  try {
    tmx::read_any_map(text, load_tileset);
  } catch (const tmx::FormatError& error) {
    return error.message;
  }
  return "";
}

} // namespace tavix::test_support
