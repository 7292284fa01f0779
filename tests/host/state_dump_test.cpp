/*
 * Checks the JSON text that the host makes of the editor's state. The tests set the editor's
 * globals, and in one case the text screen and mouse, then have the dump made and parsed back, so
 * they judge the parsed values and not the text's layout. The globals are shared by the whole
 * program, so each test resets them first and changes them only after that. One test fixes the
 * keys and shapes, one the values, and one the bounds of the actor list.
 */
#include <gtest/gtest.h>

#include "editor/editing/brush.h"
#include "host/state_dump.h"
#include "json_reader.h"
#include "model/globals.h"
#include "model/startup.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "support/editor_fixture.h"

namespace {

using tavix::test_support::Json;

class StateDumpTest : public tavix::test_support::EditorTest {
protected:
  // A dump that does not parse is recorded as a failure with its text. An empty value is then
  // returned, because gtest's ASSERT macros cannot be used in a function that returns a value.
  Json dump() {
    const std::string text = host::state_dump_json();
    const auto json = tavix::test_support::parse_json(text);
    EXPECT_TRUE(json) << text;
    return json.value_or(Json{});
  }

  // Takes each item's number without checking its type, so it suits only lists known to hold
  // numbers.
  static std::vector<double> numbers(const Json& list) {
    std::vector<double> values;
    for (const Json& item : list.array) values.push_back(item.number);
    return values;
  }
};

TEST_F(StateDumpTest, HasExactlyTheNamedKeysWithTheirShapes) {
  tavix::initialise_globals();
  tavix::CLEARBUFFER();
  const Json json = dump();
  // The whole key list is compared, so a key added to the dump fails here until it is named too.
  EXPECT_EQ(json.keys(), (std::vector<std::string>{"episode", "level", "editmode", "actorson",
                                                   "levelsaved", "levelhash", "levelposition",
                                                   "actorbuffer", "libraryposition", "header",
                                                   "actors", "brush", "text", "pointer"}));
  EXPECT_EQ(json.at("editmode").string, "TILES");
  EXPECT_EQ(json.at("actorson").type, Json::Type::Bool);
  EXPECT_EQ(json.at("levelsaved").type, Json::Type::Bool);
  EXPECT_EQ(json.at("levelhash").string.size(), 16u);
  EXPECT_EQ(json.at("levelposition").array.size(), 2u);
  EXPECT_EQ(json.at("header").keys(),
            (std::vector<std::string>{"background", "music", "xlength", "ylength", "datastart",
                                      "numberactors"}));
  EXPECT_EQ(json.at("brush").type, Json::Type::Array);
  EXPECT_TRUE(json.at("brush").array.empty()) << "an empty brush";
  const Json& text = json.at("text");
  ASSERT_EQ(text.array.size(), 30u);
  for (const Json& row : text.array) EXPECT_EQ(row.string.size(), 80u);
  const Json& pointer = json.at("pointer");
  EXPECT_EQ(pointer.keys(), (std::vector<std::string>{"x", "y", "visible", "range"}));
  EXPECT_EQ(pointer.at("range").array.size(), 4u);
}

TEST_F(StateDumpTest, ReportsTheEditorsState) {
  tavix::initialise_globals();
  // The level comes first and the episode second: level 7 of episode 2.
  tavix::TAVIX = {7, 2};
  tavix::EDITMODE = tavix::ACTORS;
  tavix::ACTORSON = tavix::FALSE;
  tavix::LEVELSAVED = tavix::TRUE;
  tavix::LEVELPOSITION = {12, 340};
  tavix::ACTORBUFFER = 31;
  tavix::LIBRARYPOSITION = 5;
  // The six values follow the order of the header's keys; the last one, 2, is the actor count and
  // matches the entries filled in below.
  tavix::LEVEL = {3, 4, 128, 256, 6, 2};
  // Entry 0 is not an actor in the dump: three entries give the two actors at 1 and 2.
  tavix::ACTOR.assign(3, {});
  tavix::ACTOR[1] = {10, 20, 30};
  tavix::ACTOR[2] = {-1, 0, 1}; // a deleted entry is still listed
  // A brush of two rows of two cells: the second row starts 80 entries after the first's last cell.
  tavix::CLEARBUFFER();
  tavix::BUFFER[0] = 8;
  tavix::BUFFER[1] = 16000;
  tavix::BUFFER[81] = 24;
  // 131071 has 65535 in its low 16 bits, so the second row ends after the single cell 24.
  tavix::BUFFER[82] = 65535 + 65536; // only the low 16 bits end a row, so this is no cell
  platform::text_locate(3, 5);
  platform::text_print("Quote \" and \\ back");
  platform::mouse_host_move(100, 200);

  const Json json = dump();
  EXPECT_EQ(json.at("episode").number, 2);
  EXPECT_EQ(json.at("level").number, 7);
  EXPECT_EQ(json.at("editmode").string, "ACTORS");
  EXPECT_FALSE(json.at("actorson").boolean);
  EXPECT_TRUE(json.at("levelsaved").boolean);
  EXPECT_EQ(numbers(json.at("levelposition")), (std::vector<double>{12, 340}));
  EXPECT_EQ(json.at("actorbuffer").number, 31);
  EXPECT_EQ(json.at("libraryposition").number, 5);
  const Json& header = json.at("header");
  EXPECT_EQ(header.at("background").number, 3);
  EXPECT_EQ(header.at("music").number, 4);
  EXPECT_EQ(header.at("xlength").number, 128);
  EXPECT_EQ(header.at("ylength").number, 256);
  EXPECT_EQ(header.at("datastart").number, 6);
  EXPECT_EQ(header.at("numberactors").number, 2);
  const Json& actors = json.at("actors");
  // Stops the test here if the count is wrong, since the next lines index both entries.
  ASSERT_EQ(actors.array.size(), 2u);
  EXPECT_EQ(numbers(actors.array[0]), (std::vector<double>{10, 20, 30}));
  EXPECT_EQ(numbers(actors.array[1]), (std::vector<double>{-1, 0, 1}));
  const Json& brush = json.at("brush");
  ASSERT_EQ(brush.array.size(), 2u) << "trailing empty rows are left out";
  EXPECT_EQ(numbers(brush.array[0]), (std::vector<double>{8, 16000}));
  EXPECT_EQ(numbers(brush.array[1]), (std::vector<double>{24}));
  // Text positions count from 1 and the array from 0, so row 3, column 5 is found at index 2,
  // offset 4.
  EXPECT_EQ(json.at("text").array[2].string.substr(4, 18), "Quote \" and \\ back");
  const Json& pointer = json.at("pointer");
  EXPECT_EQ(pointer.at("x").number, 100);
  EXPECT_EQ(pointer.at("y").number, 200);
  EXPECT_FALSE(pointer.at("visible").boolean) << "hidden after the reset";
  // The order is lowest and highest x, then lowest and highest y.
  EXPECT_EQ(numbers(pointer.at("range")), (std::vector<double>{0, 639, 0, 479}));
}

TEST_F(StateDumpTest, ActorCountBeyondTheListIsNotReadPastItsEnd) {
  tavix::initialise_globals();
  tavix::ACTOR.assign(2, {});
  tavix::ACTOR[1] = {4, 5, 6};
  // Nine actors are claimed but the list has only entry 1 after the unused entry 0, so one is
  // listed.
  tavix::LEVEL.NUMBERACTORS = 9;
  EXPECT_EQ(dump().at("actors").array.size(), 1u);
  // A negative count gives an empty list, even though an entry is there.
  tavix::LEVEL.NUMBERACTORS = -3;
  EXPECT_TRUE(dump().at("actors").array.empty());
}

} // namespace
