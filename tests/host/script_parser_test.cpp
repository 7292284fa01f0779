/*
 * Checks that the text of a host script becomes the right list of steps, or an error that names
 * the line and the reason. Key names are first looked up alone through script_key_by_name; after
 * that, whole scripts go through parse_script, whose result holds the steps and an optional error.
 * The tests look at the error before they touch the steps. Which fields of a step count depends on
 * its kind: polls carries the number of both wait and pause, and file serves screenshot, dump and
 * the "until" part of pause.
 */
#include <gtest/gtest.h>

#include "host/script.h"
#include "platform/keyboard.h"

namespace {

using host::ScriptKey;
using host::StepKind;

// Turns a step's keys into pairs of character and scan code, so that one EXPECT_EQ compares the
// whole sequence, its length and order included, and prints both sides when they differ.
std::vector<std::pair<int, int>> keys_of(const host::ScriptStep& step) {
  std::vector<std::pair<int, int>> keys;
  for (const ScriptKey& key : step.keys) keys.emplace_back(key.character, key.scan_code);
  return keys;
}

// A single character stands for itself and keeps its case, so "a" and "A" differ, while longer
// names and ctrl+ combinations are taken in either case. Exactly one of the two codes is nonzero
// in each row.
TEST(ScriptParser, KeyNamesGiveCharactersAndScanCodes) {
  const struct {
    const char* name;
    int character, scan_code;
  } cases[] = {
      {"a", 'a', 0},      {"A", 'A', 0},     {"#", '#', 0},       {"esc", 27, 0},
      {"ESC", 27, 0},     {"enter", 13, 0},  {"backspace", 8, 0}, {"tab", 9, 0},
      {"space", ' ', 0},  {"up", 0, 0x48},   {"down", 0, 0x50},   {"left", 0, 0x4B},
      {"right", 0, 0x4D}, {"home", 0, 0x47}, {"end", 0, 0x4F},    {"pgup", 0, 0x49},
      {"pgdn", 0, 0x51},  {"ins", 0, 0x52},  {"del", 0, 0x53},    {"f1", 0, 0x3B},
      {"f10", 0, 0x44},   {"ctrl+z", 26, 0}, {"CTRL+Y", 25, 0},   {"ctrl+a", 1, 0},
  };
  for (const auto& c : cases) {
    const auto key = host::script_key_by_name(c.name);
    ASSERT_TRUE(key) << c.name;
    EXPECT_EQ(key->character, c.character) << c.name;
    EXPECT_EQ(key->scan_code, c.scan_code) << c.name;
  }
  // The function keys end at f10 and take no leading zero or trailing text. Two letters that are
  // no name give nothing rather than their first letter, and ctrl+ needs exactly one letter after
  // it.
  for (const char* bad :
       {"", "f0", "f11", "f1x", "f01", "escape", "ab", "ctrl+", "ctrl+1", "ctrl+zz"})
    EXPECT_FALSE(host::script_key_by_name(bad)) << bad;
}

// Of the 19 lines, the comment and the two blank ones give no step, which leaves 16. The indexes
// below follow the order of the remaining lines, so a line added in the middle shifts all the
// checks after it.
TEST(ScriptParser, GoodLines) {
  const auto parsed = host::parse_script(
      "# a comment\n"
      "\n"
      "   \t\n"
      "key up\n"
      "type Hello, World\n"
      "type  two\n"
      "line 12\n"
      "line\n"
      "mouse 100 200\n"
      "mouse -5 999 lrm\n"
      "mouse 1 2 r\n"
      "mouse 1 2 m\n"
      "wait 0\n"
      "wait 25\n"
      "screenshot out/shot one.png\r\n"
      "dump /tmp/state.json\n"
      "pause 0\n"
      "pause 250 until ready.txt\n"
      "  key q\n");
  // The message is built only when the check fails, so the error is dereferenced only when there
  // is one.
  ASSERT_FALSE(parsed.error) << parsed.error->message();
  const auto& s = parsed.steps;
  ASSERT_EQ(s.size(), 16u);
  EXPECT_EQ(s[0].line_number, 4);
  EXPECT_EQ(keys_of(s[0]), (std::vector<std::pair<int, int>>{{0, platform::SCAN_UP}}));
  // "Hello, World" gives 12 keys, blank and comma included, with the comma at index 5.
  EXPECT_EQ(s[1].keys.size(), 12u);
  EXPECT_EQ(s[1].keys[5].character, ',');
  EXPECT_EQ(s[2].keys.size(), 4u) << "only the one blank after the step's name is dropped";
  // A line step types its text and then Enter (13), so a bare "line" is Enter alone.
  EXPECT_EQ(keys_of(s[3]), (std::vector<std::pair<int, int>>{{'1', 0}, {'2', 0}, {13, 0}}));
  EXPECT_EQ(keys_of(s[4]), (std::vector<std::pair<int, int>>{{13, 0}}));
  EXPECT_EQ(s[5].kind, StepKind::MOUSE);
  EXPECT_EQ(s[5].x, 100);
  EXPECT_EQ(s[5].y, 200);
  EXPECT_EQ(s[5].buttons, 0);
  EXPECT_EQ(s[6].x, -5);
  // The buttons are bits: l is 1, r is 2 and m is 4, so "lrm" gives 1 + 2 + 4 = 7. Without letters
  // the value is 0.
  EXPECT_EQ(s[6].buttons, 7);
  EXPECT_EQ(s[7].buttons, 2);
  EXPECT_EQ(s[8].buttons, 4);
  EXPECT_EQ(s[9].kind, StepKind::WAIT);
  EXPECT_EQ(s[9].polls, 0);
  EXPECT_EQ(s[10].polls, 25);
  EXPECT_EQ(s[11].kind, StepKind::SCREENSHOT);
  // A blank inside the file name belongs to it, but the carriage return at the line's end does
  // not.
  EXPECT_EQ(s[11].file, "out/shot one.png");
  EXPECT_EQ(s[12].kind, StepKind::DUMP);
  EXPECT_EQ(s[12].file, "/tmp/state.json");
  EXPECT_EQ(s[13].kind, StepKind::PAUSE);
  EXPECT_EQ(s[13].polls, 0);
  EXPECT_EQ(s[13].file, "") << "a pause with no file runs its full time";
  EXPECT_EQ(s[14].polls, 250);
  EXPECT_EQ(s[14].file, "ready.txt");
  EXPECT_EQ(s[15].line_number, 19);
}

// A script saved with Windows line ends: the carriage return is no part of a step.
TEST(ScriptParser, CarriageReturnsEndTheLine) {
  const auto parsed = host::parse_script("key up\r\nline 12\r\ntype ab\r\nwait 999999999\r\n");
  ASSERT_FALSE(parsed.error) << parsed.error->message();
  const auto& s = parsed.steps;
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(keys_of(s[0]), (std::vector<std::pair<int, int>>{{0, platform::SCAN_UP}}));
  EXPECT_EQ(keys_of(s[1]), (std::vector<std::pair<int, int>>{{'1', 0}, {'2', 0}, {13, 0}}));
  EXPECT_EQ(keys_of(s[2]), (std::vector<std::pair<int, int>>{{'a', 0}, {'b', 0}}));
  EXPECT_EQ(s[3].polls, 999999999) << "nine digits are a whole number still";
}

// Blanks and tabs around a step's argument are not part of it (type and line keep theirs).
TEST(ScriptParser, BlanksAroundAnArgumentAreDropped) {
  const auto parsed = host::parse_script(
      "key \t up \t\n"
      "wait  7\t\n"
      "mouse  3 \t -4  l \n"
      "screenshot \t shot.png \t\n"
      "wait +12\n");
  ASSERT_FALSE(parsed.error) << parsed.error->message();
  const auto& s = parsed.steps;
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(keys_of(s[0]), (std::vector<std::pair<int, int>>{{0, platform::SCAN_UP}}));
  EXPECT_EQ(s[1].polls, 7);
  EXPECT_EQ(s[2].x, 3);
  EXPECT_EQ(s[2].y, -4);
  EXPECT_EQ(s[2].buttons, 1);
  EXPECT_EQ(s[3].file, "shot.png");
  EXPECT_EQ(s[4].polls, 12);
}

// Each number holds its whole range, a sign (either) counting for no digit of the nine.
TEST(ScriptParser, NumbersReachTheEndsOfTheirRange) {
  // What first and second mean depends on the step: x and y for mouse, width and height for a
  // screenshot's crop, and the count for wait and pause, where second is not looked at.
  const struct {
    const char* line;
    long first, second;
  } cases[] = {
      {"wait +999999999", 999999999, 0},
      {"wait 000000001", 1, 0},
      {"wait +0", 0, 0},
      {"pause 3600000", 3600000, 0},
      {"pause +3600000 until go", 3600000, 0},
      {"mouse -100000 +100000", -100000, 100000},
      {"mouse +100000 -100000", 100000, -100000},
      {"mouse -99999 +99999 l", -99999, 99999},
      {"screenshot a.png crop +0 +0 +640 +480", 640, 480},
      {"screenshot a.png crop 639 479 1 1", 1, 1},
  };
  for (const auto& c : cases) {
    const auto parsed = host::parse_script(std::string(c.line) + "\n");
    ASSERT_FALSE(parsed.error) << c.line << ": " << parsed.error->message();
    const host::ScriptStep& step = parsed.steps.at(0);
    // Wait and pause both end in the default branch because they keep their number in the same
    // field. For a screenshot only the size is compared; the crop's corner is checked in the
    // options test further down.
    switch (step.kind) {
      case StepKind::MOUSE:
        EXPECT_EQ(step.x, c.first) << c.line;
        EXPECT_EQ(step.y, c.second) << c.line;
        break;
      case StepKind::SCREENSHOT:
        EXPECT_EQ(step.screenshot.area.width, c.first) << c.line;
        EXPECT_EQ(step.screenshot.area.height, c.second) << c.line;
        break;
      default:
        EXPECT_EQ(step.polls, c.first) << c.line;
    }
  }
  // Most of these lie one step past a limit: 3600001 for pause, 100001 either way for mouse, 481
  // rows on a 480-row screen, scale 0. The wait lines have ten digits after the sign, one more
  // than is allowed.
  for (const char* bad : {"wait +1234567890", "wait -1234567890", "pause 3600001", "pause -1",
                          "pause +3600001 until go", "mouse -100001 0", "mouse 0 +100001",
                          "screenshot a.png crop 0 -1 10 10", "screenshot a.png crop 0 0 640 481",
                          "screenshot a.png crop 0 0 10 -10", "screenshot a.png scale 0",
                          "screenshot a.png scale -1"})
    EXPECT_TRUE(host::parse_script(std::string(bad) + "\n").error) << bad;
}

TEST(ScriptParser, BadLinesAreNamedWithTheirNumber) {
  // Step names and button letters are matched in lower case only, unlike key names, so "Key a" and
  // "mouse 10 20 L" fail. A sign needs digits after it, an option may be given only once, and a
  // crop must end on the screen: 600 + 41 is 641, one column past 640.
  const char* bad_lines[] = {
      "press a",
      "Key a",
      "key",
      "key escape",
      "key f11",
      "type",
      "mouse",
      "mouse 10",
      "mouse x 10",
      "mouse 10 20 q",
      "mouse 10 20 l r",
      "mouse 1.5 2",
      "mouse 10 20 L",
      "wait",
      "wait -1",
      "wait 3x",
      "pause 5 until",
      "pause 5 after go",
      "pause 5 until a b",
      "pause until go",
      "wait 99999999999",
      "screenshot",
      "dump   ",
      "wait -",
      "wait +",
      "mouse 100001 0",
      "mouse 0 -100001",
      "wait 1234567890",
      "screenshot a.png pointer pointer",
      "screenshot a.png crop 0 0 10",
      "screenshot a.png crop 0 0 0 10",
      "screenshot a.png crop 600 0 41 10",
      "screenshot a.png crop -1 0 10 10",
      "screenshot a.png scale 5",
      "screenshot a.png scale",
      "screenshot a.png scale 2 scale 2",
      "screenshot a.png pointer extra",
      "screenshot a.png crop 0 0 x 10",
      "screenshot a.png crop 0 0 10 10 crop 0 0 10 10",
      "screenshot a.png brush brush",
  };
  for (const char* line : bad_lines) {
    // The bad line stands third, after a good step and a comment, so the expected number 3 also
    // shows that comment lines are counted. The good line after it must not hide the error.
    const auto parsed = host::parse_script(std::string("key a\n# fine\n") + line + "\nkey b\n");
    ASSERT_TRUE(parsed.error) << line;
    EXPECT_EQ(parsed.error->line_number, 3) << line;
    // The error keeps the line as it was written, trailing blanks included, as "dump   " shows.
    EXPECT_EQ(parsed.error->line, line);
    const std::string message = parsed.error->message();
    // With a start position of 0, rfind can match only at the beginning, so this checks that the
    // message starts with the prefix.
    EXPECT_EQ(message.rfind("script line 3: ", 0), 0u) << message;
    EXPECT_NE(message.find(line), std::string::npos) << message;
  }
}

// The reason alone is compared here, word for word, so a change of wording in the parser must be
// made here too. Missing numbers and words that are no numbers give the same reason, while a
// well-formed rectangle that leaves the screen gets its own.
TEST(ScriptParser, BadScreenshotAreasSayWhatIsWrong) {
  const struct {
    const char* line;
    const char* reason;
  } cases[] = {
      {"screenshot a.png crop 0 0 10", "expected crop X Y WIDTH HEIGHT"},
      // Too few numbers where the line ends: nothing past its last word is read.
      {"screenshot a.png crop", "expected crop X Y WIDTH HEIGHT"},
      {"screenshot a.png scale 2 pointer brush crop 0 0", "expected crop X Y WIDTH HEIGHT"},
      {"screenshot a.png crop 0 0 10 10 scale", "expected scale N with N from 1 to 4"},
      {"screenshot a.png crop 0 0 x 10", "expected crop X Y WIDTH HEIGHT"},
      {"screenshot a.png crop 0 0 10 y", "expected crop X Y WIDTH HEIGHT"},
      {"screenshot a.png crop 600 0 41 10", "crop rectangle not on the 640 x 480 screen"},
  };
  for (const auto& c : cases) {
    const auto parsed = host::parse_script(std::string(c.line) + "\n");
    ASSERT_TRUE(parsed.error) << c.line;
    EXPECT_EQ(parsed.error->reason, c.reason) << c.line;
  }
}

} // namespace

namespace {

TEST(ScriptParser, ScreenshotOptionsFollowTheFileName) {
  // An area of {} stands for a line without crop and is compared with what the parser leaves in
  // the step. Brush comes last with a default, so only the rows that set it need to name it.
  struct Case {
    const char* line;
    const char* file;
    bool pointer;
    host::ScreenArea area;
    int scale;
    bool brush = false;
  };
  // The options may come in any order after the file name, which may hold blanks itself: "out/shot
  // one.png  pointer" must lose both blanks before the option. In "screenshot pointer" the word is
  // the file name, since a screenshot needs one, and the pointer stays off.
  const Case cases[] = {
      {"screenshot shot.png", "shot.png", false, {}, 1},
      {"screenshot shot.png pointer", "shot.png", true, {}, 1},
      {"screenshot out/shot one.png  pointer", "out/shot one.png", true, {}, 1},
      {"screenshot a.png crop 0 16 640 464", "a.png", false, {0, 16, 640, 464}, 1},
      {"screenshot a.png scale 2 crop 600 440 40 40 pointer", "a.png", true, {600, 440, 40, 40}, 2},
      {"screenshot pointer", "pointer", false, {}, 1},
      {"screenshot a.png scale 1", "a.png", false, {}, 1},
      {"screenshot a.png scale 4 crop 0 0 1 1", "a.png", false, {0, 0, 1, 1}, 4},
      {"screenshot a.png brush", "a.png", false, {}, 1, true},
      {"screenshot a.png pointer brush scale 2", "a.png", true, {}, 2, true},
  };
  for (const Case& c : cases) {
    const auto parsed = host::parse_script(std::string(c.line) + "\n");
    ASSERT_FALSE(parsed.error) << c.line << ": " << parsed.error->message();
    // Checked with ASSERT because the next line takes the first step by index, which must not
    // happen on an empty list.
    ASSERT_EQ(parsed.steps.size(), 1u) << c.line;
    const host::ScriptStep& step = parsed.steps[0];
    EXPECT_EQ(step.kind, StepKind::SCREENSHOT) << c.line;
    EXPECT_EQ(step.file, c.file) << c.line;
    EXPECT_EQ(step.screenshot.pointer, c.pointer) << c.line;
    EXPECT_EQ(step.screenshot.brush, c.brush) << c.line;
    EXPECT_EQ(step.screenshot.area.x, c.area.x) << c.line;
    EXPECT_EQ(step.screenshot.area.y, c.area.y) << c.line;
    EXPECT_EQ(step.screenshot.area.width, c.area.width) << c.line;
    EXPECT_EQ(step.screenshot.area.height, c.area.height) << c.line;
    EXPECT_EQ(step.screenshot.scale, c.scale) << c.line;
  }
}

} // namespace
