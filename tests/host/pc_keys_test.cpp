// The PC key codes both window hosts give for the keys without text.
#include <gtest/gtest.h>

#include "host/pc_keys.h"
#include "platform/keyboard.h"

namespace {

using host::SpecialKey;

// Each key gives either a character with scan code 0, or character 0 with a scan code. Esc is 27
// and 0, while Up is 0 and 0x48. Both Num Lock states must give the same pair, as that state
// matters only to the keypad keys tested below.
TEST(PcKeysTest, ControlAndExtendedKeysGiveThePcCodes) {
  struct Case {
    SpecialKey key;
    uint8_t character, scan_code;
  };
  const Case cases[] = {
      {SpecialKey::ESC, 27, 0},       {SpecialKey::ENTER, 13, 0},
      {SpecialKey::BACKSPACE, 8, 0},  {SpecialKey::TAB, 9, 0},
      {SpecialKey::UP, 0, 0x48},      {SpecialKey::DOWN, 0, 0x50},
      {SpecialKey::LEFT, 0, 0x4B},    {SpecialKey::RIGHT, 0, 0x4D},
      {SpecialKey::HOME, 0, 0x47},    {SpecialKey::END, 0, 0x4F},
      {SpecialKey::PAGE_UP, 0, 0x49}, {SpecialKey::PAGE_DOWN, 0, 0x51},
      {SpecialKey::INSERT, 0, 0x52},  {SpecialKey::DEL, 0, 0x53},
      {SpecialKey::F1, 0, 0x3B},      {SpecialKey::F5, 0, 0x3F},
      {SpecialKey::F10, 0, 0x44},
  };
  for (const Case& c : cases) {
    for (const bool num_lock : {false, true}) {
      const std::optional<host::PcKey> key = host::pc_key(c.key, num_lock);
      // An empty result ends the test here, before the optional is dereferenced.
      ASSERT_TRUE(key) << static_cast<int>(c.key);
      EXPECT_EQ(key->character, c.character) << static_cast<int>(c.key);
      EXPECT_EQ(key->scan_code, c.scan_code) << static_cast<int>(c.key);
    }
  }
}

// With Num Lock off, a keypad key must match the cursor key that shares its place: KEYPAD_8 gives
// 0x48 as UP does, and KEYPAD_PERIOD gives 0x53 as DEL does. With it on, the result must be empty,
// or one press would count twice.
TEST(PcKeysTest, TheKeypadMovesTheCursorOnlyWithNumLockOff) {
  struct Case {
    SpecialKey key;
    uint8_t scan_code;
  };
  const Case cases[] = {
      {SpecialKey::KEYPAD_8, 0x48},      {SpecialKey::KEYPAD_2, 0x50}, {SpecialKey::KEYPAD_4, 0x4B},
      {SpecialKey::KEYPAD_6, 0x4D},      {SpecialKey::KEYPAD_7, 0x47}, {SpecialKey::KEYPAD_1, 0x4F},
      {SpecialKey::KEYPAD_9, 0x49},      {SpecialKey::KEYPAD_3, 0x51}, {SpecialKey::KEYPAD_0, 0x52},
      {SpecialKey::KEYPAD_PERIOD, 0x53},
  };
  for (const Case& c : cases) {
    const std::optional<host::PcKey> cursor = host::pc_key(c.key, false);
    ASSERT_TRUE(cursor) << static_cast<int>(c.key);
    EXPECT_EQ(cursor->character, 0);
    EXPECT_EQ(cursor->scan_code, c.scan_code) << static_cast<int>(c.key);
    EXPECT_FALSE(host::pc_key(c.key, true)) << "its digit comes as text";
  }
}

// Ctrl with a letter gives the PC's control character, in either case (the Windows host hands
// over its key codes, which are the capitals); with anything else it gives no key.
TEST(PcKeysTest, CtrlWithALetterGivesItsControlCharacter) {
  // The character is the letter's place in the alphabet: 'm' is 109 - 96 = 13 and 'M' is 77 - 64 =
  // 13.
  const struct {
    char letter;
    uint8_t character;
  } cases[] = {{'a', 1}, {'b', 2}, {'m', 13}, {'y', 25}, {'z', 26},
               {'A', 1}, {'B', 2}, {'M', 13}, {'Y', 25}, {'Z', 26}};
  for (const auto& c : cases) {
    const std::optional<host::PcKey> key = host::control_key(c.letter);
    ASSERT_TRUE(key) << c.letter;
    EXPECT_EQ(key->character, c.character) << c.letter;
    EXPECT_EQ(key->scan_code, 0) << c.letter;
  }
  // '@' and '[' stand just outside the capitals, '`' and '{' just outside the small letters.
  // '\x1A' is already Ctrl+Z's character, and '\xE1' is 'a' with the top bit set, negative where
  // char is signed.
  for (const char other : {'@', '[', '`', '{', '0', '9', ' ', '\x1A', '\xE1'})
    EXPECT_FALSE(host::control_key(other)) << static_cast<int>(other);
}

} // namespace
