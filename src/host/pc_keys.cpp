/*
 * Translates keys that carry no text into the character and scan code pair of a PC keyboard.
 * pc_key knows three groups: control characters with scan code 0, extended keys with character 0,
 * and keypad keys, which share the codes of the cursor keys. control_key computes its character
 * from the letter, and the script parser uses it for its ctrl+ names. Neither keeps any state, so
 * the caller passes in Num Lock at each call.
 */
#include "host/pc_keys.h"

#include "platform/keyboard.h"

namespace host {

std::optional<PcKey> pc_key(SpecialKey key, bool num_lock) {
  using platform::KEY_BACKSPACE, platform::KEY_ENTER, platform::KEY_ESC, platform::KEY_TAB;
  const auto extended = [](uint8_t scan_code) { return PcKey{0, scan_code}; };
  // Num Lock matters to this group alone: with it off Keypad8 gives the same pair as Up.
  const auto keypad = [num_lock, extended](uint8_t scan_code) -> std::optional<PcKey> {
    if (num_lock) return std::nullopt;
    return extended(scan_code);
  };
  switch (key) {
  case SpecialKey::Esc: return PcKey{KEY_ESC, 0};
  case SpecialKey::Enter: return PcKey{KEY_ENTER, 0};
  case SpecialKey::Backspace: return PcKey{KEY_BACKSPACE, 0};
  case SpecialKey::Tab: return PcKey{KEY_TAB, 0};
  case SpecialKey::Up: return extended(platform::SCAN_UP);
  case SpecialKey::Down: return extended(platform::SCAN_DOWN);
  case SpecialKey::Left: return extended(platform::SCAN_LEFT);
  case SpecialKey::Right: return extended(platform::SCAN_RIGHT);
  case SpecialKey::Home: return extended(platform::SCAN_HOME);
  case SpecialKey::End: return extended(platform::SCAN_END);
  case SpecialKey::PageUp: return extended(platform::SCAN_PGUP);
  case SpecialKey::PageDown: return extended(platform::SCAN_PGDN);
  case SpecialKey::Insert: return extended(platform::SCAN_INS);
  case SpecialKey::Delete: return extended(platform::SCAN_DEL);
  case SpecialKey::F1: case SpecialKey::F2: case SpecialKey::F3: case SpecialKey::F4:
  case SpecialKey::F5: case SpecialKey::F6: case SpecialKey::F7: case SpecialKey::F8:
  case SpecialKey::F9: case SpecialKey::F10:
    // Relies on F1 to F10 standing in this order in SpecialKey and on consecutive scan codes: F3
    // gives SCAN_F1 + 2. An enumerator inserted between them would shift the codes after it.
    return extended(static_cast<uint8_t>(platform::SCAN_F1 + static_cast<int>(key) -
                                         static_cast<int>(SpecialKey::F1)));
  case SpecialKey::Keypad8: return keypad(platform::SCAN_UP);
  case SpecialKey::Keypad2: return keypad(platform::SCAN_DOWN);
  case SpecialKey::Keypad4: return keypad(platform::SCAN_LEFT);
  case SpecialKey::Keypad6: return keypad(platform::SCAN_RIGHT);
  case SpecialKey::Keypad7: return keypad(platform::SCAN_HOME);
  case SpecialKey::Keypad1: return keypad(platform::SCAN_END);
  case SpecialKey::Keypad9: return keypad(platform::SCAN_PGUP);
  case SpecialKey::Keypad3: return keypad(platform::SCAN_PGDN);
  case SpecialKey::Keypad0: return keypad(platform::SCAN_INS);
  case SpecialKey::KeypadPeriod: return keypad(platform::SCAN_DEL);
  }
  // The switch has no default, so a compiler can warn of an enumerator without a case; only a
  // value outside the enum gets here.
  return std::nullopt;
}

std::optional<PcKey> control_key(char letter) {
  // 'c' - 'a' + 1 is 3, and 'C' gives the same below.
  if (letter >= 'a' && letter <= 'z') return PcKey{static_cast<uint8_t>(letter - 'a' + 1), 0};
  if (letter >= 'A' && letter <= 'Z') return PcKey{static_cast<uint8_t>(letter - 'A' + 1), 0};
  return std::nullopt;
}

} // namespace host
