#pragma once
// The block library tests' editor: a level of one tile, two solid tiles in the store, an
// empty brush, and helpers for pointer cells, colours and library contents.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/editing/brush.h"
#include "editor/library/block_library.h"
#include "editor/library/library_file.h"
#include "graphics/tile_store.h"
#include "model/globals.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/vga.h"
#include "support/editor_fixture.h"
#include "support/script_host.h"

namespace tavix {

using test_support::LEFT;
using test_support::RIGHT;
using test_support::ScriptHost;

const char* const LIBRARY = "LIBRARY.TVX";
constexpr uint16_t LEVEL_TILE = 8 * 200;   // colour 2 (beyond the tiles screen repair rewrites)
constexpr uint16_t LIBRARY_TILE = 8 * 300; // colour 4
constexpr int VIEW_TOP = 16;

// Pointer pixel inside view cell (column, row).
inline int px(int column) { return column * 8 + 3; }
inline int py(int row) { return VIEW_TOP + row * 8 + 5; }
// Colour of view cell (column, row), read at its top-left pixel.
inline int view_colour(int column, int row) {
  return platform::screen_pixel(column * 8, VIEW_TOP + row * 8);
}

inline std::vector<uint8_t> cells(const std::vector<uint16_t>& values) {
  std::vector<uint8_t> bytes;
  for (uint16_t value : values) {
    bytes.push_back(static_cast<uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
  }
  return bytes;
}

// Opens the library as the screen does, its reason dropped.
inline bool library_opens() {
  std::string reason;
  return open_library(reason);
}

class LibraryTest : public test_support::EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    VERSION = "1.0";
    EDITMODE = TILES;
    ACTORSON = FALSE;
    ACTOR.assign(1, ACTORRECORD{});
    LEVEL.XLENGTH = 64;
    LEVEL.YLENGTH = 512;
    LEVELDATA.fill(LEVEL_TILE);
    solid_tile(200, 2);
    solid_tile(300, 4);
    CLEARBUFFER();
  }

  // Solid tile n in one colour, straight into the tile store's planes.
  static void solid_tile(int n, uint8_t colour) {
    for (int plane = 0; plane < 4; ++plane)
      for (int row = 0; row < 8; ++row)
        platform::vga_plane_poke(plane, SOLID_STORE + 8 * n + row,
                                 (colour >> plane) & 1 ? 0xFF : 0x00);
  }

  // A library of `rows` full rows, every cell `value`.
  void library_of(int rows, uint16_t value) const {
    write_file(LIBRARY, cells(std::vector<uint16_t>(static_cast<size_t>(rows) * 80, value)));
  }

  // The brush: w x h cells with distinct values.
  static uint16_t brush_value(int row, int column) {
    return static_cast<uint16_t>(0x1000 + row * 16 + column);
  }
  static void brush(int w, int h) {
    CLEARBUFFER();
    store_buffer_block(w, h, brush_value);
  }

  // Answers every wait for a key, noting the text line it showed.
  static void answer_key_waits(ScriptHost& host, std::vector<std::string>& shown) {
    host.on_key_wait = [&shown] {
      shown.push_back(text_row(1));
      platform::keyboard_push(' ');
    };
  }
};

} // namespace tavix
