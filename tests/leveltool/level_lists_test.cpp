// The tool's long lists (a level holds up to 21,845 actors): the check's text form writes only
// the lines it shows yet says the same as --json, the per-type counts of a long list, and the
// buffered writer the lists go through.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "leveltool/level_check.h"
#include "leveltool/level_info.h"
#include "leveltool/level_naming.h"
#include "leveltool/level_source.h"
#include "leveltool/level_tool_run.h"
#include "leveltool/list_writer.h"
#include "model/actor_table.h"
#include "model/globals.h"
#include "model/level_format.h"
#include "support/editor_fixture.h"

namespace tavix::test_support {
namespace {

class LevelListsTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    READACTORS();
  }
};

void set_word(std::vector<uint8_t>& bytes, size_t at, uint16_t value) {
  bytes[at] = uint8_t(value & 0xFF);
  bytes[at + 1] = uint8_t(value >> 8);
}

// A 128-wide level of the given actors; the map all tile 0.
std::vector<uint8_t> level_of(const std::vector<ACTORRECORD>& placed) {
  LEVELHEADER header;
  header.XLENGTH = 128;
  std::vector<ACTORRECORD> actors(1);
  actors.insert(actors.end(), placed.begin(), placed.end());
  return encode_level_file(header, actors, int(placed.size()), {});
}

// The problems a --json line lists (none of the check's lines holds a quote or a backslash).
std::vector<std::string> json_problems(const std::string& json) {
  std::vector<std::string> problems;
  const std::string start = "\"problems\": [";
  size_t at = json.find(start);
  if (at == std::string::npos) return problems;
  at += start.size();
  while (json[at] == '"') {
    const size_t end = json.find('"', at + 1);
    problems.push_back(json.substr(at + 1, end - at - 1));
    at = end + 1;
    if (json.compare(at, 2, ", ") == 0) at += 2;
  }
  return problems;
}

// Whatever the mix of problems, the text form's lines are the first SHOWN_PROBLEMS of every
// line --json gives, and "... and N more" counts all the others, though only the shown lines
// were written.
TEST_F(LevelListsTest, TheCheckShowsTheFirstOfEveryProblemAndCountsTheRest) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  std::vector<ACTORRECORD> mixed{{0, 1, 1}};
  // Kinds taking turns, then only unknown types, then only actors outside the map: the lines
  // shown mix the kinds, and one kind runs past its shown lines before another's begin.
  for (int16_t i = 0; i < 40; ++i) mixed.push_back({int16_t(i % 2 ? 9 : 32), int16_t(200 + i), 1});
  for (int16_t i = 0; i < 30; ++i) mixed.push_back({9, int16_t(2 + i), 3});
  for (int16_t i = 0; i < 30; ++i) mixed.push_back({32, 5, int16_t(300 + i)});
  for (int16_t i = 0; i < 5; ++i) mixed.push_back({32, 7, 7}); // sharing a cell
  std::vector<ACTORRECORD> late{{0, 1, 1}};
  for (int16_t i = 0; i < 25; ++i) late.push_back({9, int16_t(2 + i), 2});
  late.push_back({32, 500, 2});
  late.push_back({32, 3, 3});
  late.push_back({32, 3, 3});
  std::vector<uint8_t> short_file(6, 0); // every actor of the largest count zeroed on (0, 0)
  set_word(short_file, 2, 64);
  set_word(short_file, 4, 0xFFFF);
  std::vector<uint8_t> bad_header = level_of(mixed);
  set_word(bad_header, 2, 100);
  const std::vector<Case> cases = {
      {"kinds mixed", level_of(mixed)},
      {"one kind before the others", level_of(late)},
      {"a short file of the largest count", short_file},
      {"a header problem first", bad_header},
      {"few problems", level_of({{0, 1, 1}, {9, 2, 2}, {32, 2, 2}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_file("T1.mni", c.bytes);
    const std::string file = (dir() / "T1.mni").string();
    std::string text, json;
    ASSERT_EQ(run_level_tool({"check", file}, &text), 1);
    ASSERT_EQ(run_level_tool({"check", file, "--json"}, &json), 1);
    const std::vector<std::string> every = json_problems(json);
    ASSERT_FALSE(every.empty()) << json;
    std::string expected;
    for (size_t i = 0; i < every.size() && i < leveltools::SHOWN_PROBLEMS; ++i)
      expected += file + ": " + every[i] + "\n";
    if (every.size() > leveltools::SHOWN_PROBLEMS)
      expected += file + ": ... and " + std::to_string(every.size() - leveltools::SHOWN_PROBLEMS) +
                  " more\n";
    EXPECT_EQ(text.substr(0, expected.size()), expected);
    // What follows is the warnings alone.
    EXPECT_EQ(text.substr(expected.size()).find(": actor "), std::string::npos) << text;

    const leveltools::LevelSource source = leveltools::decode_level(c.bytes);
    const leveltools::ProblemLines shown =
        leveltools::check_level(source, leveltools::SHOWN_PROBLEMS);
    EXPECT_EQ(shown.total(), every.size());
    EXPECT_LE(shown.size(), 4 + 3 * leveltools::SHOWN_PROBLEMS);
    for (size_t i = 0; i < shown.size() && i < leveltools::SHOWN_PROBLEMS; ++i)
      EXPECT_EQ(shown[i], every[i]) << i;
  }
}

// A list of thousands of actors is counted per type number, a short one sorted: either way
// each type once, in ascending order, those without a row named.
TEST_F(LevelListsTest, InfoCountsEachTypeOfALongListOnce) {
  for (const int actors : {40, 6001}) {
    SCOPED_TRACE(actors);
    std::vector<ACTORRECORD> placed{{0, 1, 1}};
    for (int i = 1; i < actors; ++i)
      placed.push_back({int16_t(i % 3 == 0 ? 32 : i % 3 == 1 ? 9 : 32000), int16_t(i % 128), 2});
    write_file("T1.mni", level_of(placed));
    std::string out;
    ASSERT_EQ(run_level_tool({"info", (dir() / "T1.mni").string()}, &out), 0);
    const int per_kind = (actors - 1) / 3;
    const std::string expected =
        "actors: " + std::to_string(actors) + "\n  0 x1  tavix (the hero)\n  9 x" +
        std::to_string(per_kind) + "  unknown type\n  32 x" + std::to_string(per_kind) +
        "  star\n  32000 x" + std::to_string(per_kind) +
        "  unknown type\ntypes without a row in the actor table: 9 32000\n";
    EXPECT_NE(out.find(expected), std::string::npos) << out.substr(0, 600);
  }
}

// Pieces of every length up to past the buffer, across its end, the numbers at their limits
// and the labels in and out of the table: the text is that of the pieces one after another.
TEST_F(LevelListsTest, TheListWriterGivesThePiecesInOrderAcrossItsBuffer) {
  std::string written, expected;
  {
    leveltools::ListWriter list(written);
    for (size_t length = 0; length <= 2100; length += length < 80 ? 1 : 331) {
      const std::string piece(length, char('a' + length % 26));
      list.text(piece).character('|');
      expected += piece + "|";
      for (const long long number : {LLONG_MIN, -1LL, 0LL, 7LL, LLONG_MAX}) {
        list.number(number);
        expected += std::to_string(number);
      }
      for (const int type : {-5, 0, 22, 295, 296, 32000}) {
        list.actor_type_label(type).cell_position(-32768, 32767, ", ");
        const char* description = actor_description(type);
        expected += std::to_string(type) + " " + (description ? description : "unknown type") +
                    "(-32768, 32767)";
      }
    }
  }
  EXPECT_EQ(written, expected);
  // A piece of every short length ending at, just before and just after the end of the
  // writer's 1,024-byte buffer: nothing past the piece is copied, into the buffer or from
  // the text the piece is taken from.
  const std::string source = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/" +
                             std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  for (size_t length = 1; length <= 72; ++length)
    for (size_t fill = 1024 - length - 2; fill <= 1024 - length + 2; ++fill) {
      std::string out;
      {
        leveltools::ListWriter list(out);
        for (size_t i = 0; i < fill; ++i) list.character('.');
        list.text(std::string_view(source.data(), length)).character('!');
      }
      EXPECT_EQ(out, std::string(fill, '.') + source.substr(0, length) + "!")
          << length << " bytes after " << fill;
    }
  EXPECT_EQ(leveltools::actor_type_label(32), "32 star");
  EXPECT_EQ(leveltools::cell_position(10, 8), "(10,8)");
}

} // namespace
} // namespace tavix::test_support
