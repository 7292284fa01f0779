#include <gtest/gtest.h>

#include "host/options.h"
#include "support/editor_fixture.h"

namespace {

class OptionsTest : public tavix::test_support::EditorTest {};

TEST_F(OptionsTest, GoodCommandLines) {
  const std::string data = dir().string();
  const auto none = host::parse_options({});
  ASSERT_FALSE(none.error);
  EXPECT_FALSE(none.options.dir);
  EXPECT_EQ(none.options.scale, 0);
  EXPECT_FALSE(none.options.headless);
  EXPECT_TRUE(none.options.mouse);

  const auto all = host::parse_options({"--dir", data, "--scale", "3", "--no-mouse"});
  ASSERT_FALSE(all.error) << *all.error;
  EXPECT_EQ(*all.options.dir, dir());
  EXPECT_EQ(all.options.scale, 3);
  EXPECT_FALSE(all.options.mouse);

  const auto headless = host::parse_options({"--script", "steps.txt", "--headless"});
  ASSERT_FALSE(headless.error) << *headless.error;
  EXPECT_TRUE(headless.options.headless);
  EXPECT_EQ(*headless.options.script, "steps.txt");

  EXPECT_TRUE(host::parse_options({"--help"}).options.help);
  EXPECT_TRUE(host::parse_options({"--version"}).options.version);
  EXPECT_TRUE(host::parse_options({"--choose-folder"}).options.choose_folder);

  // The one argument that is no option is a level file, before or after the options.
  for (const auto& arguments : {std::vector<std::string>{"game/B3.mni", "--scale", "2"},
                                std::vector<std::string>{"--scale", "2", "game/B3.mni"}}) {
    const auto level = host::parse_options(arguments);
    ASSERT_FALSE(level.error) << *level.error;
    EXPECT_EQ(*level.options.level_file, "game/B3.mni");
    EXPECT_EQ(level.options.scale, 2);
  }

  for (const int scale : {1, 16}) { // the ends of the range
    const auto parsed = host::parse_options({"--scale", std::to_string(scale)});
    ASSERT_FALSE(parsed.error) << *parsed.error;
    EXPECT_EQ(parsed.options.scale, scale);
  }
}

TEST_F(OptionsTest, BadCommandLinesAreRefusedWithAReason) {
  const std::vector<std::vector<std::string>> bad = {
      {"--dir"},
      {"--dir", (dir() / "missing").string()},
      {"--scale", "0"},
      {"--scale", "17"},
      {"--scale", "two"},
      {"--scale", "-1"},
      {"--scale", ""},
      {"--scale", "2x"},          // a number followed by anything else is no number
      {"--scale", "99999999999"}, // past what an int holds: refused, not thrown
      {"--headless"},
      {"--script", "steps.txt"},
      {"--headless", "--script"},
      {"--fullscreen"},
      {"-data"},                                    // never taken for a file's name
      {"A1.mni", "B1.mni"},                         // one level at a time
      {"--choose-folder", "--dir", dir().string()}, // asking and naming the folder at once
      {"--choose-folder", "A1.mni"},
  };
  for (const auto& arguments : bad) {
    const auto parsed = host::parse_options(arguments);
    ASSERT_TRUE(parsed.error) << arguments[0];
    EXPECT_FALSE(parsed.error->empty());
  }
}

// A command line of known options that cannot go together says why alone, on one line; a
// wrong or unknown option is followed by the usage.
TEST_F(OptionsTest, OptionsThatCannotGoTogetherGiveTheReasonAlone) {
  const struct {
    std::vector<std::string> arguments;
    bool usage;
    const char* reason;
  } cases[] = {
      {{"A1.mni", "B1.mni"}, false, "more than one level file: A1.mni and B1.mni"},
      {{"--choose-folder", "A1.mni"}, false, "--choose-folder asks for the folder"},
      {{"--dir", (dir() / "gone").string()}, false, "no such folder"},
      {{"--fullscreen"}, true, "unknown option --fullscreen"},
      {{"--scale", "two"}, true, "--scale two"},
  };
  for (const auto& c : cases) {
    const auto parsed = host::parse_options(c.arguments);
    ASSERT_TRUE(parsed.error) << c.arguments[0];
    EXPECT_EQ(parsed.show_usage, c.usage) << *parsed.error;
    EXPECT_NE(parsed.error->find(c.reason), std::string::npos) << *parsed.error;
    EXPECT_EQ(parsed.error->find('\n'), std::string::npos) << *parsed.error;
  }
}

// "--" ends the options: a level file whose name begins with "-" can be named after it.
TEST_F(OptionsTest, ADoubleDashEndsTheOptions) {
  const auto dashed = host::parse_options({"--scale", "2", "--", "-old/A1.mni"});
  ASSERT_FALSE(dashed.error) << *dashed.error;
  EXPECT_EQ(*dashed.options.level_file, "-old/A1.mni");
  EXPECT_EQ(dashed.options.scale, 2);
  const auto option_named = host::parse_options({"--", "--help"});
  ASSERT_FALSE(option_named.error) << *option_named.error;
  EXPECT_FALSE(option_named.options.help);
  EXPECT_EQ(*option_named.options.level_file, "--help");
  EXPECT_TRUE(host::parse_options({"--", "A1.mni", "B1.mni"}).error);
  EXPECT_TRUE(
      host::parse_options({"--", "--"}).options.level_file); // a second "--" is a file's name
}

TEST_F(OptionsTest, UsageSaysWhenOnlyHeadlessRunsAreBuilt) {
  EXPECT_EQ(host::usage_text(true).find("only --headless"), std::string::npos);
  EXPECT_NE(host::usage_text(false).find("only --headless"), std::string::npos);
}

} // namespace
