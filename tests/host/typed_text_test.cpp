// Text from the system's keyboard, one event of it holding one character or several (an input
// method hands over a whole word): the ASCII ones go into the PC's keyboard, the others, while
// a path line wants them, come in their place and in their order.
#include <gtest/gtest.h>

#include "host/typed_text.h"
#include "platform/keyboard.h"
#include "support/editor_fixture.h"

namespace {

using TypedTextTest = tavix::test_support::EditorTest;

// What the keyboard gives, each character beyond ASCII as the typed text it stands for.
std::vector<std::string> keys_given() {
  std::vector<std::string> keys;
  while (platform::keyboard_pending() > 0) {
    const std::string key = platform::keyboard_inkey();
    if (key.size() == 2 && key[0] == 0 && static_cast<uint8_t>(key[1]) == host::TYPED_TEXT_SCAN)
      keys.push_back("typed " + host::take_typed_character());
    else
      keys.push_back(key);
  }
  return keys;
}

TEST_F(TypedTextTest, EachCharacterOfATextComesInOrder) {
  const struct {
    const char* text;
    bool wanted;
    bool taken;
    std::vector<std::string> keys;
  } cases[] = {
      {"a", false, true, {"a"}},
      {"abc", false, true, {"a", "b", "c"}},
      {"a\xc3\xa9\xe6\x97\xa5z", true, true, {"a", "typed \xc3\xa9", "typed \xe6\x97\xa5", "z"}},
      {"\xc3\xa9x\xc3\xb6", true, true, {"typed \xc3\xa9", "x", "typed \xc3\xb6"}},
      {"a\xc3\xa9z", false, true, {"a", "z"}}, // no path line asks: only the ASCII ones
      {"\xc3\xa9\xc3\xb6", false, false, {}},
      {"\t\x7f", true, false, {}}, // control keys come as key presses, not as text
      {"", true, false, {}},
  };
  for (const auto& c : cases) {
    platform::keyboard_clear();
    host::typed_text_want(c.wanted);
    EXPECT_EQ(host::push_typed_text(c.text), c.taken) << c.text;
    EXPECT_EQ(keys_given(), c.keys) << c.text;
    EXPECT_EQ(host::take_typed_character(), "") << c.text;
  }
  host::typed_text_want(false);
}

// A character a path line did not take is dropped once it stops asking, not handed to the next
// one; asking again while it asks keeps what waits.
TEST_F(TypedTextTest, CharactersNotTakenGoWhenThePathLineStopsAsking) {
  host::typed_text_want(true);
  ASSERT_TRUE(host::push_typed_text("\xc3\xa9"));
  host::typed_text_want(true);
  EXPECT_EQ(host::take_typed_character(), "\xc3\xa9");
  ASSERT_TRUE(host::push_typed_text("\xc3\xb6"));
  host::typed_text_want(false);
  host::typed_text_want(true);
  EXPECT_EQ(host::take_typed_character(), "");
  host::typed_text_want(false);
}

} // namespace
