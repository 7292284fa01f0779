#pragma once
// The keys that give no text, named apart from any windowing system. Each window host maps
// its system's key codes to these names; the PC key codes they give are defined here once.
#include <cstdint>
#include <optional>

namespace host {

enum class SpecialKey {
  ESC,
  ENTER,
  BACKSPACE,
  TAB,
  UP,
  DOWN,
  LEFT,
  RIGHT,
  HOME,
  END,
  PAGE_UP,
  PAGE_DOWN,
  INSERT,
  DEL,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  // The keypad keys that move the cursor while Num Lock is off.
  KEYPAD_8,
  KEYPAD_2,
  KEYPAD_4,
  KEYPAD_6,
  KEYPAD_7,
  KEYPAD_1,
  KEYPAD_9,
  KEYPAD_3,
  KEYPAD_0,
  KEYPAD_PERIOD,
};

struct PcKey {
  uint8_t character; // 0 for an extended key
  uint8_t scan_code; // the extended key's code, else 0
};

// What the PC's keyboard gives for the key; nothing for a keypad key while Num Lock is on
// (its digit then arrives as text).
std::optional<PcKey> pc_key(SpecialKey key, bool num_lock);
// What the PC's keyboard gives for Ctrl with a letter (either case): its control character,
// Ctrl+A 1 to Ctrl+Z 26; nothing for any other character.
std::optional<PcKey> control_key(char letter);

} // namespace host
