// Saves that fail because the disk refuses the write (a file-size limit stands in for a full
// disk): the message shows, the old file stays, the changes stay in the editor.
#include <optional>
#include <string>
#include <vector>

#include "model/globals.h"
#include "platform/outside.h"
#include "support/editor_run.h"
#include "support/file_size_limit.h"
#include "support/painting.h"

namespace tavix::test_support {
namespace {

using LevelFileCommandsTest = EditorRunTest;

// A level file is at least its 6-byte header and 65,534 bytes of map; a dump is far smaller.
constexpr rlim_t SMALLER_THAN_A_LEVEL = 60000;

constexpr const char* NEW_LEVEL = "key n\nline 2\n" EVENT_HANDLED;

// A command that saves before it leaves the level (L, and Q), whose save fails: the message
// shows, the file stays as it was and the user is back on the level with the changes.
struct SaveFirstCase {
  const char* command;
  const char* keys; // from the command's key to its answered save question
};

void PrintTo(const SaveFirstCase& c, std::ostream* out) { *out << c.command; }

class FailedSaveFirstTest : public EditorRunTest,
                            public testing::WithParamInterface<SaveFirstCase> {};

TEST_P(FailedSaveFirstTest, StaysOnTheLevelWithItsChanges) {
  const std::vector<uint8_t> original = read_file("A1.mni");
  {
    FileSizeLimit limit(SMALLER_THAN_A_LEVEL);
    ASSERT_EQ(run(std::string(PAINT_CELL) + GetParam().keys + SETTLE + "dump failed.json\nkey x\n" +
                  SETTLE),
              RAN_OUT);
  }
  EXPECT_EQ(dump_text("failed.json", 1), "Save Failed - Press Any Key");
  EXPECT_EQ(text_row(1).substr(0, 14), "Tavix Edit 1.0");
  EXPECT_EQ(TAVIX.EPISODE, 1);
  EXPECT_EQ(TAVIX.LEVEL, 1);
  EXPECT_EQ(LEVELSAVED, FALSE);
  const LevelFile before = decode_level_file(original.data(), original.size());
  EXPECT_EQ(LEVELDATA, painted_cell(before.map, before.header.XLENGTH));
  EXPECT_EQ(read_file("A1.mni"), original);
}

INSTANTIATE_TEST_SUITE_P(LoadAndQuit, FailedSaveFirstTest,
                         testing::Values(SaveFirstCase{"load", "key l\nline y\n"},
                                         SaveFirstCase{"quit", "key q\nline y\nline y\n"}),
                         [](const testing::TestParamInfo<SaveFirstCase>& info) {
                           return std::string(info.param.command);
                         });

TEST_F(LevelFileCommandsTest, FailedSaveIsReported) {
  const std::vector<uint8_t> original = read_file("A1.mni");
  {
    FileSizeLimit limit(SMALLER_THAN_A_LEVEL);
    ASSERT_EQ(run(std::string(PAINT_CELL) + "key s\nline y\n"), RAN_OUT);
  }
  EXPECT_EQ(text_from(1, 1), "Save Failed - Press Any Key");
  EXPECT_EQ(read_file("A1.mni"), original);
}

// A failed save-as keeps the chosen name: the retry is the plain save under it.
TEST_F(LevelFileCommandsTest, FailedSaveAsKeepsTheChosenLevel) {
  {
    FileSizeLimit limit(SMALLER_THAN_A_LEVEL);
    ASSERT_EQ(run(std::string(NEW_LEVEL) + "key s\nline 3\nline 5\n" + SETTLE +
                  "dump failed.json\nkey x\nkey s\n"),
              RAN_OUT);
  }
  EXPECT_EQ(dump_text("failed.json", 1), "Save Failed - Press Any Key");
  EXPECT_EQ(text_from(1, 1), "Save Y/N ?");
  EXPECT_EQ(TAVIX.EPISODE, 3);
  EXPECT_EQ(TAVIX.LEVEL, 5);
  EXPECT_FALSE(file_exists("C5.mni"));
}

// "T" on a changed level whose save fails says so and starts nothing.
TEST_F(LevelFileCommandsTest, FailedSaveBeforeATestRunStartsNothing) {
  class Outside : public platform::Outside {
  public:
    platform::ProgramStart start_program(const std::vector<std::string>&) override {
      ++started;
      return {platform::ProgramStartOutcome::Started, {}};
    }
    std::optional<std::string> read_setting(const std::string&) override { return "emu %f"; }
    bool write_setting(const std::string&, const std::string&) override { return true; }
    int started = 0;
  } outside;
  platform::set_outside(&outside);
  {
    FileSizeLimit limit(SMALLER_THAN_A_LEVEL);
    EXPECT_EQ(run(std::string(PAINT_CELL) + "key t\nline y\n" + SETTLE +
                  "dump failed.json\nkey x\n" + SETTLE),
              RAN_OUT);
  }
  platform::set_outside(nullptr); // before any assertion can leave the test
  EXPECT_EQ(dump_text("failed.json", 1), "Save Failed - Press Any Key");
  EXPECT_EQ(outside.started, 0) << "nor after the key";
  EXPECT_EQ(text_row(1).substr(0, 14), "Tavix Edit 1.0");
  EXPECT_EQ(LEVELSAVED, FALSE);
}

} // namespace
} // namespace tavix::test_support
