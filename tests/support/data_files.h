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
    if (source != platform::PollSource::WaitKeyRead || platform::keyboard_pending() > 0) return;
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
inline std::vector<uint8_t> raw_level(uint8_t background, uint8_t music, uint16_t width, uint16_t count,
                                      const std::vector<uint16_t>& words) {
  std::vector<uint8_t> bytes = {background, music};
  put_word(bytes, width);
  put_word(bytes, count);
  for (uint16_t word : words) put_word(bytes, word);
  return bytes;
}

} // namespace tavix::test_support
