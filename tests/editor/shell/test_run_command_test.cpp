#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/shell/test_command_words.h"
#include "model/globals.h"
#include "platform/outside.h"
#include "support/editor_run.h"
#include "support/painting.h"

namespace tavix::test_support {
namespace {

using Words = std::vector<std::string>;

TEST(TestCommandWords, SplitKeepsQuotedBlanksAndBackslashes) {
  struct Case {
    const char* command;
    std::optional<Words> words;
  };
  const Case cases[] = {
      {"dosbox  -c 'mount c \"%d\"'  -exit", Words{"dosbox", "-c", "mount c \"%d\"", "-exit"}},
      {"\"C:\\Program Files\\DOSBox\\dosbox.exe\" %f",
       Words{"C:\\Program Files\\DOSBox\\dosbox.exe", "%f"}},
      {"a''b \"\" x\"y z\"", Words{"ab", "", "xy z"}},
      {"\tone\t", Words{"one"}},
      {"dosbox 'unclosed", std::nullopt},
      {"   ", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(split_command_words(c.command), c.words) << c.command;
}

// A replaced value stays inside its word whatever it holds: blanks, quotes, a semicolon.
TEST(TestCommandWords, PlacesGoIntoTheirWordsAsTheyAre) {
  const TestRunPlaces places{"/g a/'x;y'/B3.mni", "/g a/'x;y'", 2, 3};
  EXPECT_EQ(
      with_places({"run", "%f", "-c", "mount c \"%d\"", "e%el%l", "100%%", "%x", "%"}, places),
      (Words{"run", "/g a/'x;y'/B3.mni", "-c", "mount c \"/g a/'x;y'\"", "e2l3", "100%", "%x",
             "%"}));
}

// Records what the editor asks for; starts nothing.
class RecordingOutside : public platform::Outside {
public:
  platform::ProgramStart start_program(const Words& words) override {
    started.push_back(words);
    return answer;
  }
  std::optional<std::string> read_setting(const std::string& name) override {
    const auto found = settings.find(name);
    if (found == settings.end()) return std::nullopt;
    return found->second;
  }
  bool write_setting(const std::string& name, const std::string& value) override {
    settings[name] = value;
    return true;
  }

  std::vector<Words> started;
  std::map<std::string, std::string> settings;
  platform::ProgramStart answer{platform::ProgramStartOutcome::Started, {}};
};

class TestRunCommandTest : public EditorRunTest {
protected:
  void SetUp() override {
    EditorRunTest::SetUp();
    platform::set_outside(&outside);
  }
  void TearDown() override {
    platform::set_outside(nullptr);
    EditorRunTest::TearDown();
  }
  std::string folder() const { return std::filesystem::absolute(dir()).u8string(); }
  std::string level(const char* name) const {
    return (std::filesystem::absolute(dir()) / name).u8string();
  }

  RecordingOutside outside;
};

TEST_F(TestRunCommandTest, FirstUseAsksForTheCommandAndKeepsIt) {
  // Asked on the cleared line, also while the coordinates stand in its middle.
  ASSERT_EQ(run(EDITOR_STARTED "mouse 300 300\n" EVENT_HANDLED "key t\n"), RAN_OUT);
  EXPECT_EQ(text_from(1, 1), "Test Command:");
  ASSERT_EQ(run("key t\nline emu -d %d -l 'e%e l%l' %f\n" EVENT_HANDLED), RAN_OUT);
  EXPECT_EQ(outside.settings["test-command"], "emu -d %d -l 'e%e l%l' %f");
  ASSERT_EQ(outside.started.size(), 1u);
  EXPECT_EQ(outside.started[0], (Words{"emu", "-d", folder(), "-l", "e1 l1", level("A1.mni")}));
  EXPECT_EQ(text_from(1, 1), "Started emu - Press Any Key");

  // Kept: the next "T" asks nothing and starts it on the level now open.
  ASSERT_EQ(run("key l\nline 2\nline 1\n" EVENT_HANDLED "key t\n" EVENT_HANDLED), RAN_OUT);
  ASSERT_EQ(outside.started.size(), 2u);
  EXPECT_EQ(outside.started[1].back(), level("B1.mni"));
}

TEST_F(TestRunCommandTest, AnEmptyOrUnclosedCommandStartsNothingAndIsNotKept) {
  for (const char* typed : {"", "emu 'open"}) {
    ASSERT_EQ(run("key t\nline " + std::string(typed) + "\n" EVENT_HANDLED), RAN_OUT);
    EXPECT_TRUE(outside.started.empty());
    EXPECT_EQ(outside.settings.count("test-command"), 0u);
    EXPECT_EQ(text_from(1, 1), *typed ? "Test Command Has An Unclosed Quote - Press Any Key"
                                      : "No Test Command Set - Press Any Key");
    ASSERT_EQ(run("key t\nline " + std::string(typed) + "\n" EVENT_HANDLED "key x\n" EVENT_HANDLED),
              RAN_OUT);
    EXPECT_TRUE(outside.started.empty()) << "nothing after the key either";
    EXPECT_EQ(text_row(1).substr(0, 10), "Tavix Edit");
  }
}

// A new level has no file yet: "T" saves it through the save-as prompts, then starts.
TEST_F(TestRunCommandTest, ANewLevelIsSavedAsFirst) {
  outside.settings["test-command"] = "emu %f";
  const std::string new_level = "key n\nline 2\n" EVENT_HANDLED "key t\n" EVENT_HANDLED;
  ASSERT_EQ(run(new_level), RAN_OUT);
  EXPECT_EQ(text_from(1, 1), "Save As: Episode:");
  EXPECT_TRUE(outside.started.empty());
  ASSERT_EQ(run(new_level + "line 3\nline 5\n" EVENT_HANDLED "key x\n" EVENT_HANDLED), RAN_OUT);
  ASSERT_EQ(outside.started.size(), 1u);
  EXPECT_EQ(outside.started[0].back(), level("C5.mni"));
  EXPECT_EQ(read_file("C5.mni").size(), 6u + 2 * MAP_CELLS);
}

// A command longer than the text line wraps into the view as it is typed; the view is drawn
// again after it.
TEST_F(TestRunCommandTest, ALongCommandTypedLeavesTheViewWhole) {
  const std::string command = "emu " + std::string(100, 'o') + " %f";
  ASSERT_EQ(run("key t\nline " + command + "\n" EVENT_HANDLED), RAN_OUT);
  ASSERT_EQ(outside.started.size(), 1u);
  EXPECT_EQ(outside.settings["test-command"], command);
  expect_view_is_current();
}

// A changed level is saved first, after "Save Y/N"; declined, nothing is started or written.
TEST_F(TestRunCommandTest, AChangedLevelIsSavedBeforeTheStart) {
  outside.settings["test-command"] = "emu %f";
  const LevelFile original = level_file("A1.mni");
  ASSERT_EQ(run(std::string(PAINT_CELL) + "key t\nline n\n" EVENT_HANDLED), RAN_OUT);
  EXPECT_TRUE(outside.started.empty());
  EXPECT_EQ(text_row(1).substr(0, 10), "Tavix Edit") << "the title is back";
  EXPECT_EQ(level_file("A1.mni").map, original.map);

  ASSERT_EQ(run(std::string(PAINT_CELL) + "key t\n"), RAN_OUT);
  EXPECT_EQ(text_from(1, 1), "Save Y/N ?");
  ASSERT_EQ(run(std::string(PAINT_CELL) + "key t\nline y\n" EVENT_HANDLED), RAN_OUT);
  EXPECT_EQ(outside.started.size(), 1u);
  EXPECT_EQ(level_file("A1.mni").map, painted_cell(original.map, original.header.XLENGTH));
  EXPECT_EQ(LEVELSAVED, TRUE);
}

// The text line says what became of the start (why nothing started, cut to the 78 columns
// the line clears, with "...", when the reason is long), and shows the title again after one
// key, with nothing of the message left in the columns beyond.
TEST_F(TestRunCommandTest, TheTextLineSaysWhatBecameOfTheStart) {
  outside.settings["test-command"] = "/opt/emu/bin/emu %f";
  struct Case {
    platform::ProgramStart answer;
    std::string shown;
  };
  const std::string fits(41, 'r'); // "Could Not Start emu: " and " - Press Any Key" around it: 78
  const Case cases[] = {
      {{platform::ProgramStartOutcome::Started, {}}, "Started emu - Press Any Key"},
      {{platform::ProgramStartOutcome::NotFound, {}}, "Not Found: emu - Press Any Key"},
      {{platform::ProgramStartOutcome::NotAvailable, {}},
       "Test Runs Are Not Available Here - Press Any Key"},
      {{platform::ProgramStartOutcome::Failed, "Permission denied"},
       "Could Not Start emu: Permission denied - Press Any Key"},
      {{platform::ProgramStartOutcome::Failed, fits},
       "Could Not Start emu: " + fits + " - Press Any Key"},
      {{platform::ProgramStartOutcome::Failed, fits + "r"},
       "Could Not Start emu: " + std::string(38, 'r') + "... - Press Any Key"},
  };
  for (const Case& c : cases) {
    outside.answer = c.answer;
    ASSERT_EQ(run("key t\n" EVENT_HANDLED), RAN_OUT);
    EXPECT_EQ(text_from(1, 1), c.shown);
    ASSERT_EQ(run("key t\n" EVENT_HANDLED "key x\n" EVENT_HANDLED), RAN_OUT);
    EXPECT_EQ(text_row(1).substr(0, 10), "Tavix Edit") << c.shown;
    EXPECT_EQ(text_row(1).substr(75), "     ") << c.shown;
  }
}

TEST_F(TestRunCommandTest, WithoutAnOutsideTheKeyIsNotAvailable) {
  platform::set_outside(nullptr);
  ASSERT_EQ(run("key t\n" EVENT_HANDLED), RAN_OUT);
  EXPECT_EQ(text_from(1, 1), "Test Runs Are Not Available Here - Press Any Key");
  // After the key nothing more is asked: the title is back.
  ASSERT_EQ(run("key t\n" EVENT_HANDLED "key x\n" EVENT_HANDLED), RAN_OUT);
  EXPECT_EQ(text_row(1).substr(0, 10), "Tavix Edit");
}

} // namespace
} // namespace tavix::test_support
