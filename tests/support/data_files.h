#pragma once
// Helpers for the file-reading tests: a host that answers every key wait, and level files
// built word by word.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/screen.h"

namespace tavix::test_support {

// Pushes one key whenever the program waits for one, counts the waits and keeps the text
// rows shown during the last one (the screen may be redrawn right after the key).
class KeyHost : public platform::Host {
public:
  void poll(platform::PollSource source) override {
    if (source != platform::PollSource::WAIT_KEY_READ || platform::keyboard_pending() > 0) return;
    for (int row = 1; row <= platform::TEXT_ROWS; ++row) {
      rows_at_wait[row].clear();
      for (int column = 1; column <= platform::TEXT_COLUMNS; ++column)
        rows_at_wait[row] += platform::screen_text_at(row, column);
    }
    platform::keyboard_push(' ');
    ++waits;
  }
  int waits = 0;
  std::array<std::string, platform::TEXT_ROWS + 1> rows_at_wait; // rows 1..30
};

inline void put_word(std::vector<uint8_t>& bytes, uint16_t word) {
  bytes.push_back(static_cast<uint8_t>(word & 0xFF));
  bytes.push_back(static_cast<uint8_t>(word >> 8));
}

// Header (background, music, width, word count) followed by the given words as they stand.
inline std::vector<uint8_t> raw_level(uint8_t background, uint8_t music, uint16_t width,
                                      uint16_t count, const std::vector<uint16_t>& words) {
  std::vector<uint8_t> bytes = {background, music};
  put_word(bytes, width);
  put_word(bytes, count);
  for (uint16_t word : words) put_word(bytes, word);
  return bytes;
}

// A level file no editor writes, and how its header reads: the decoder and the loader are
// held to the same cases.
struct ForeignLevel {
  const char* what;
  std::vector<uint8_t> bytes;
  uint16_t height;
  int actors;
  uint16_t datastart;
  uint32_t map_offset;
  uint16_t first_cell = 0;
};

inline std::vector<ForeignLevel> foreign_levels() {
  std::vector<uint8_t> cut_in_a_word = raw_level(0, 0, 64, 0, {0x1234});
  cut_in_a_word.push_back(0x56);
  return {
      {"empty", {}, 0, 0, 6, 6},
      {"one byte", {0xC6}, 0, 0, 6, 6},
      {"width 0", raw_level(0, 0, 0, 3, {9, 0, 0, 5}), 0, 1, 12, 12, 5},
      {"width 1", raw_level(0, 0, 1, 0, {}), 32767, 0, 6, 6},
      {"width 65535", raw_level(0, 0, 65535, 0, {}), 0, 0, 6, 6},
      {"count larger than the file", raw_level(0, 0, 64, 65535, {7, 8, 9, 10}), 512, 21845, 65535,
       131076},
      {"first count past the word", raw_level(0, 0, 64, 32765, {}), 512, 10922, 65535, 65536},
      {"last count that fits", raw_level(0, 0, 64, 32764, {}), 512, 10921, 65534, 65534},
      {"map cut in a word", cut_in_a_word, 512, 0, 6, 6, 0x1234},
      {"types out of every table",
       raw_level(
           0, 0, 64, 15,
           {uint16_t(-7), 0, 0, 296, 0, 0, 500, 0, 0, 501, 0, 0, 32767, uint16_t(-32768), 32767}),
       512, 5, 36, 36},
  };
}

} // namespace tavix::test_support
