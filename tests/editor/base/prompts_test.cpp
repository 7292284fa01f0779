#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "editor/base/prompts.h"
#include "editor/base/upper_case.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "support/editor_fixture.h"

namespace tavix::test_support {
namespace {

class NumberPromptTest : public EditorTest {};

// Only a whole number 0..255 is a number reply; nothing wraps into a byte.
TEST(NumberReplyTest, AcceptsOnlyWholeNumbersThatFitAByte) {
  struct Case {
    const char* reply;
    std::optional<uint8_t> value;
  };
  const Case cases[] = {
      {"3", 3},
      {"  12  ", 12},
      {"007", 7},
      {"255", 255},
      {"0", 0},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"256", std::nullopt},
      {"257", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {"1.5", std::nullopt},
      {"2.0", std::nullopt},
      {"x", std::nullopt},
      {"1 2", std::nullopt},
      {"3a", std::nullopt},
      {"1,2", std::nullopt},
      // Every digit counts, the ends of the range too; their neighbours in ASCII do not.
      {"9", 9},
      {"19", 19},
      {"90", 90},
      {"1234567890", std::nullopt},
      {"/", std::nullopt},
      {":", std::nullopt},
      {"9:", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.reply + "'");
    EXPECT_EQ(whole_number_reply(c.reply), c.value);
  }
}

// A reply out of range is blanked where it was echoed ("? " too) and the prompt asks again;
// the cell just after the echo keeps what it held.
TEST_F(NumberPromptTest, ARejectedReplyIsBlankedAndAskedAgain) {
  for (const bool question_mark : {true, false}) {
    SCOPED_TRACE(question_mark ? "with ?" : "without ?");
    platform::screen_clear();
    const int echo_end = 9 + (question_mark ? 2 : 0) + 2; // "Number: " then "? 77"
    platform::text_locate(5, echo_end);
    platform::text_print("#");
    // Out of 3..4: far above, just above, just below; then the highest; then the lowest.
    for (const char key : {'7', '7', '\r', '5', '\r', '2', '\r', '4', '\r', '3', '\r'})
      platform::keyboard_push(key);
    int asked = 0;
    const auto ask = [&] {
      return number_prompt(
          [&] {
            ++asked;
            platform::text_locate(5, 1);
            platform::text_print("Number: ");
          },
          3, 4, question_mark, true);
    };
    EXPECT_EQ(ask(), 4);
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(ask(), 3);
    EXPECT_EQ(asked, 5);
    EXPECT_EQ(platform::screen_text_at(5, echo_end - 1), ' ') << "the old reply's last digit";
    EXPECT_EQ(platform::screen_text_at(5, echo_end), '#');
  }
}

TEST(UpperCaseTest, ChangesOnlyAsciiLetters) {
  EXPECT_EQ(upper_case(std::string("\0m", 2)), std::string("\0M", 2));
  EXPECT_EQ(upper_case("bdnewsky.mni"), "BDNEWSKY.MNI");
  EXPECT_EQ(upper_case("\x1b{\xe4"), "\x1b{\xe4");
  // The first and last letters, and the characters just outside them either side.
  EXPECT_EQ(upper_case("az`{AZ@["), "AZ`{AZ@[");
}

} // namespace
} // namespace tavix::test_support
