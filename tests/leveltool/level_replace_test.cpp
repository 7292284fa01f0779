// tavix-level replace: one tile, masked tile or actor type by another, all over or inside an
// area; replacing back gives the level's bytes again.
#include <cstddef>

#include "leveltool/level_source.h"
#include "leveltool/level_tool_run.h"
#include "model/level_format.h"
#include "support/editor_fixture.h"

namespace tavix::test_support {
namespace {

// Runs the replace command in-process on the sample levels and judges it by exit status, printed
// text and the files it writes. The fixture installs the sample data before each test, and the
// inputs and outputs share that test's folder. One test replaces and then undoes the change on raw
// bytes, one decodes the result and compares it cell by cell against an area, and one checks that
// refused requests leave no output behind.
class LevelReplaceTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    install_sample_data();
  }
  std::string path(const std::string& name) const { return (dir() / name).string(); }
  // Takes a bare file name, as read_file does, whereas the tool is handed the full name from
  // path().
  LevelFile level(const std::string& name) const {
    const std::vector<uint8_t> bytes = read_file(name);
    return decode_level_file(bytes.data(), bytes.size());
  }
};

// Each pair names a tile or type the sample level B1 holds and one it does not.
TEST_F(LevelReplaceTest, ReplacingBackGivesTheSameBytes) {
  const LevelFile original = level("B1.mni");
  const auto cells_of = [&](uint16_t value) {
    return std::count(original.map.begin(), original.map.end(), value);
  };
  const auto actors_of = [&](int16_t type) {
    return std::count_if(original.actors.begin() + 1, original.actors.end(),
                         [&](const ACTORRECORD& actor) { return actor.ID == type; });
  };
  ASSERT_EQ(cells_of(8 * 1999), 0);
  ASSERT_EQ(cells_of(16000 + 40 * 999), 0);
  ASSERT_EQ(actors_of(32), 0);
  const struct {
    const char* option;
    std::string there, back;
    std::ptrdiff_t count;
    const char* what;
  } cases[] = {
      {"--tile", "7=1999", "1999=7", cells_of(8 * 7), "cells"},
      {"--masked", "5=999", "999=5", cells_of(16000 + 40 * 5), "cells"},
      // Names as Tiled maps carry them, in any case: "star" is type 32 alone, the other star is
      // "star #295"; a shared description is no reason to refuse.
      {"--actor", "Moving Plasma=Star", "32=moving plasma", actors_of(75), "actor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    ASSERT_GT(c.count, 0) << "fixture";
    std::string out;
    ASSERT_EQ(
        run_level_tool({"replace", path("B1.mni"), c.option, c.there, "-o", path("new.mni")}, &out),
        0);
    EXPECT_EQ(out, std::to_string(c.count) + " " + c.what + " changed\n");
    EXPECT_NE(read_file("new.mni"), read_file("B1.mni"));
    ASSERT_EQ(run_level_tool({"replace", path("new.mni"), c.option, c.back, "-o", path("back.mni")},
                             &out),
              0);
    EXPECT_EQ(read_file("back.mni"), read_file("B1.mni"));
  }
}

// Only cells and actors inside X,Y,W,H change: the rest of the map keeps its tile 1.
TEST_F(LevelReplaceTest, AreaLimitsTheReplacement) {
  const LevelFile original = level("A1.mni");
  std::string out;
  ASSERT_EQ(run_level_tool({"replace", path("A1.mni"), "--tile", "1=7", "--area", "10,2,5,3", "-o",
                            path("new.mni")},
                           &out),
            0);
  const LevelFile changed = level("new.mni");
  const int width = original.header.XLENGTH;
  int inside = 0;
  for (int i = 0; i < MAP_CELLS; ++i) {
    const int x = i % width, y = i / width;
    const bool in_area = x >= 10 && x < 15 && y >= 2 && y < 5;
    const uint16_t expected = in_area && original.map[i] == 8 ? 56 : original.map[i];
    inside += in_area && original.map[i] == 8;
    ASSERT_EQ(changed.map[i], expected) << x << "," << y;
  }
  EXPECT_EQ(out, std::to_string(inside) + " cells changed\n");
  EXPECT_EQ(inside, 15) << "the corner of the sky is tile 1 throughout";
  // An actor on the area's edge is inside, one just past it is not.
  const ACTORRECORD hero = original.actors[1];
  ASSERT_EQ(hero.ID, 0);
  const std::string at = std::to_string(hero.XPOSITION) + "," + std::to_string(hero.YPOSITION);
  ASSERT_EQ(run_level_tool({"replace", path("A1.mni"), "--actor", "0=59", "--area", at + ",1,1",
                            "-o", path("a.mni")},
                           &out),
            0);
  EXPECT_EQ(out, "1 actor changed\n");
  EXPECT_EQ(level("a.mni").actors[1].ID, 59);
  const std::string past =
      std::to_string(hero.XPOSITION + 1) + "," + std::to_string(hero.YPOSITION);
  ASSERT_EQ(run_level_tool({"replace", path("A1.mni"), "--actor", "0=59", "--area", past + ",4,4",
                            "-o", path("b.mni")},
                           &out),
            0);
  EXPECT_EQ(out, "0 actors changed\n");
}

// A file that ends early reads as empty cells past its end, as the editor reads it: a cell
// replaced there grows the file to hold it, and the cells it grows by stay empty.
TEST_F(LevelReplaceTest, ACellPastTheEndOfAShortFileGrowsItWithEmptyCells) {
  std::vector<uint8_t> bytes = read_file("A1.mni");
  const LevelFile original = decode_level_file(bytes.data(), bytes.size());
  const size_t width = original.header.XLENGTH;
  bytes.resize(original.map_offset + 2 * width * 10); // rows 0 to 9
  write_file("short.mni", bytes);
  std::string out;
  ASSERT_EQ(run_level_tool({"replace", path("short.mni"), "--tile", "0=41", "--area", "5,20,1,1",
                            "-o", path("new.mni")},
                           &out),
            0);
  const size_t cell = original.map_offset + 2 * (20 * width + 5);
  std::vector<uint8_t> expected = bytes;
  expected.resize(cell, 0);
  expected.insert(expected.end(), {8 * 41 & 0xFF, 8 * 41 >> 8});
  EXPECT_EQ(read_file("new.mni"), expected);
}

// A number may carry leading zeros up to nine characters: it means what it says.
TEST_F(LevelReplaceTest, NumbersWithLeadingZerosMeanTheirValue) {
  ASSERT_EQ(run_level_tool({"replace", path("A1.mni"), "--tile", "1=2", "--area", "0,0,5,5", "-o",
                            path("plain.mni")}),
            0);
  ASSERT_EQ(run_level_tool({"replace", path("A1.mni"), "--tile", "000000001=000000002", "--area",
                            "000000000,0,000000005,5", "-o", path("zeros.mni")}),
            0);
  EXPECT_EQ(read_file("zeros.mni"), read_file("plain.mni"));
  EXPECT_NE(read_file("plain.mni"), read_file("A1.mni"));
}

TEST_F(LevelReplaceTest, BadRequestsAreRefusedAndWriteNothing) {
  const struct {
    std::vector<std::string> args;
    const char* expected;
  } cases[] = {
      {{"--actor", "dragon=32"}, "no actor type is called 'dragon'"},
      {{"--actor", "star #999=32"}, "no actor type is called 'star #999'"},
      {{"--actor", "32=9"}, "actor type 9 has no row in the actor table"},
      {{"--actor", "-1=32"}, "actor type -1 is not from 0 to 32767"},
      {{"--actor", "32=32768"}, "actor type 32768 is not from 0 to 32767"},
      {{"--tile", "1=2000"}, "tile '2000' is not a number from 0 to 1999"},
      {{"--masked", "x=1"}, "masked tile 'x' is not a number from 0 to 999"},
      {{"--tile", "1"}, "--tile needs A=B"},
      {{"--tile", "1=2", "--masked", "1=2"}, "replace takes one of --tile, --masked and --actor"},
      {{"--tile", "1=2", "--area", "1,2,0,4"}, "--area needs X,Y,W,H"},
      {{"--tile", "1=2", "--area", "1,2,3"}, "--area needs X,Y,W,H"},
      {{}, "replace needs --tile, --masked or --actor A=B"},
      // Numbers are read up to nine characters, leading zeros and sign included.
      {{"--tile", "0000000001=2"}, "tile '0000000001' is not a number from 0 to 1999"},
      {{"--tile", "1=2", "--area", "0,0,5,0000000005"}, "--area needs X,Y,W,H"},
      {{"--tile", "-1=2"}, "tile '-1' is not a number from 0 to 1999"},
      {{"--tile", "-=2"}, "tile '-' is not a number from 0 to 1999"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"replace", path("A1.mni")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"-o", path("new.mni")});
    std::string err;
    EXPECT_EQ(run_level_tool(args, nullptr, &err), 2);
    EXPECT_NE(err.find(c.expected), std::string::npos) << err;
    EXPECT_FALSE(file_exists("new.mni"));
  }
  std::string err;
  EXPECT_EQ(run_level_tool({"replace", path("A1.mni"), "--tile", "1=2"}, nullptr, &err), 2);
  EXPECT_NE(err.find("replace needs -o OUT.mni"), std::string::npos) << err;
}

} // namespace
} // namespace tavix::test_support
