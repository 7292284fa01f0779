/*
 * Maps special keys and Ctrl with a letter to the two bytes of a PC key press: a character with
 * scan code 0, or character 0 with a scan code for keys that have no character. An empty result
 * means the key has no such pair. Nothing is remembered between calls, so the caller passes the
 * Num Lock state each time.
 */
#include "host/pc_keys.h"

#include "platform/keyboard.h"

namespace host {

std::optional<PcKey> pc_key(SpecialKey key, bool num_lock) {
  using platform::KEY_BACKSPACE, platform::KEY_ENTER, platform::KEY_ESC, platform::KEY_TAB;
  const auto extended = [](uint8_t scan_code) { return PcKey{0, scan_code}; };
  const auto keypad = [num_lock, extended](uint8_t scan_code) -> std::optional<PcKey> {
    // With Num Lock on, the keypad keys do not act as cursor keys and give no pair here.
    if (num_lock) return std::nullopt;
    return extended(scan_code);
  };
  switch (key) {
    case SpecialKey::ESC:
      return PcKey{KEY_ESC, 0};
    case SpecialKey::ENTER:
      return PcKey{KEY_ENTER, 0};
    case SpecialKey::BACKSPACE:
      return PcKey{KEY_BACKSPACE, 0};
    case SpecialKey::TAB:
      return PcKey{KEY_TAB, 0};
    case SpecialKey::UP:
      return extended(platform::SCAN_UP);
    case SpecialKey::DOWN:
      return extended(platform::SCAN_DOWN);
    case SpecialKey::LEFT:
      return extended(platform::SCAN_LEFT);
    case SpecialKey::RIGHT:
      return extended(platform::SCAN_RIGHT);
    case SpecialKey::HOME:
      return extended(platform::SCAN_HOME);
    case SpecialKey::END:
      return extended(platform::SCAN_END);
    case SpecialKey::PAGE_UP:
      return extended(platform::SCAN_PGUP);
    case SpecialKey::PAGE_DOWN:
      return extended(platform::SCAN_PGDN);
    case SpecialKey::INSERT:
      return extended(platform::SCAN_INS);
    case SpecialKey::DEL:
      return extended(platform::SCAN_DEL);
    case SpecialKey::F1:
    case SpecialKey::F2:
    case SpecialKey::F3:
    case SpecialKey::F4:
    case SpecialKey::F5:
    case SpecialKey::F6:
    case SpecialKey::F7:
    case SpecialKey::F8:
    case SpecialKey::F9:
    case SpecialKey::F10:
      // Counts from F1, so F3 gives SCAN_F1 + 2; this needs the enumerators F1 to F10 to stay
      // consecutive and in order.
      return extended(static_cast<uint8_t>(platform::SCAN_F1 + static_cast<int>(key) -
                                           static_cast<int>(SpecialKey::F1)));
    // The keypad shares the scan codes of the separate cursor keys, so the program cannot tell
    // KEYPAD_8 from UP.
    case SpecialKey::KEYPAD_8:
      return keypad(platform::SCAN_UP);
    case SpecialKey::KEYPAD_2:
      return keypad(platform::SCAN_DOWN);
    case SpecialKey::KEYPAD_4:
      return keypad(platform::SCAN_LEFT);
    case SpecialKey::KEYPAD_6:
      return keypad(platform::SCAN_RIGHT);
    case SpecialKey::KEYPAD_7:
      return keypad(platform::SCAN_HOME);
    case SpecialKey::KEYPAD_1:
      return keypad(platform::SCAN_END);
    case SpecialKey::KEYPAD_9:
      return keypad(platform::SCAN_PGUP);
    case SpecialKey::KEYPAD_3:
      return keypad(platform::SCAN_PGDN);
    case SpecialKey::KEYPAD_0:
      return keypad(platform::SCAN_INS);
    case SpecialKey::KEYPAD_PERIOD:
      return keypad(platform::SCAN_DEL);
  }
  // Every case above returns, so only a value without a case gets here.
  return std::nullopt;
}

std::optional<PcKey> control_key(char letter) {
  // Letters count from 1 in either case: 'c' and 'C' both give 3, and 'z' gives 26.
  if (letter >= 'a' && letter <= 'z') return PcKey{static_cast<uint8_t>(letter - 'a' + 1), 0};
  if (letter >= 'A' && letter <= 'Z') return PcKey{static_cast<uint8_t>(letter - 'A' + 1), 0};
  // Digits, punctuation and anything else outside A to Z have no control character here.
  return std::nullopt;
}

} // namespace host
