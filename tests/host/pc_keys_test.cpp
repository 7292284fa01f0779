// The PC key codes both window hosts give for the keys without text.
#include <gtest/gtest.h>

#include "host/pc_keys.h"
#include "platform/keyboard.h"

namespace {

using host::SpecialKey;

// Esc, Enter, Backspace and Tab give a character and scan code 0. The rest of the table gives
// character 0 and a scan code, so Up is 0 with 0x48.
TEST(PcKeysTest, ControlAndExtendedKeysGiveThePcCodes) {
  struct Case {
    SpecialKey key;
    uint8_t character, scan_code;
  };
  const Case cases[] = {
      {SpecialKey::Esc, 27, 0},      {SpecialKey::Enter, 13, 0},     {SpecialKey::Backspace, 8, 0},
      {SpecialKey::Tab, 9, 0},       {SpecialKey::Up, 0, 0x48},      {SpecialKey::Down, 0, 0x50},
      {SpecialKey::Left, 0, 0x4B},   {SpecialKey::Right, 0, 0x4D},   {SpecialKey::Home, 0, 0x47},
      {SpecialKey::End, 0, 0x4F},    {SpecialKey::PageUp, 0, 0x49},  {SpecialKey::PageDown, 0, 0x51},
      {SpecialKey::Insert, 0, 0x52}, {SpecialKey::Delete, 0, 0x53},  {SpecialKey::F1, 0, 0x3B},
      {SpecialKey::F5, 0, 0x3F},     {SpecialKey::F10, 0, 0x44},
  };
  for (const Case& c : cases) {
    // Num Lock must make no difference to these keys, so each row is checked with it off and on.
    for (const bool num_lock : {false, true}) {
      const std::optional<host::PcKey> key = host::pc_key(c.key, num_lock);
      // ASSERT leaves the test when there is no key, since reading through an empty optional below
      // would be undefined.
      ASSERT_TRUE(key) << static_cast<int>(c.key);
      EXPECT_EQ(key->character, c.character) << static_cast<int>(c.key);
      EXPECT_EQ(key->scan_code, c.scan_code) << static_cast<int>(c.key);
    }
  }
}

// With Num Lock off, a keypad key gives the code of the cursor key that shares it: Keypad8 gives
// 0x48, as Up does. With it on, pc_key gives nothing, because a code besides the text would make
// one press count twice.
TEST(PcKeysTest, TheKeypadMovesTheCursorOnlyWithNumLockOff) {
  struct Case {
    SpecialKey key;
    uint8_t scan_code;
  };
  const Case cases[] = {
      {SpecialKey::Keypad8, 0x48}, {SpecialKey::Keypad2, 0x50}, {SpecialKey::Keypad4, 0x4B},
      {SpecialKey::Keypad6, 0x4D}, {SpecialKey::Keypad7, 0x47}, {SpecialKey::Keypad1, 0x4F},
      {SpecialKey::Keypad9, 0x49}, {SpecialKey::Keypad3, 0x51}, {SpecialKey::Keypad0, 0x52},
      {SpecialKey::KeypadPeriod, 0x53},
  };
  for (const Case& c : cases) {
    const std::optional<host::PcKey> cursor = host::pc_key(c.key, false);
    ASSERT_TRUE(cursor) << static_cast<int>(c.key);
    EXPECT_EQ(cursor->character, 0);
    EXPECT_EQ(cursor->scan_code, c.scan_code) << static_cast<int>(c.key);
    EXPECT_FALSE(host::pc_key(c.key, true)) << "its digit comes as text";
  }
}

} // namespace
