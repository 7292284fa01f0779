#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/base/number_format.h"
#include "editor/level/unknown_actors.h"
#include "model/actor_table.h"
#include "model/globals.h"
#include "platform/screen.h"
#include "support/data_files.h"
#include "support/editor_fixture.h"

namespace tavix {
namespace {

class UnknownActorsTest : public test_support::EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    READACTORS();
    platform::set_host(&keys);
  }
  test_support::KeyHost keys;
};

// The text must not exceed 80 characters, or the unsigned subtraction wraps to a huge count.
std::string padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

// Only the hero's number 0 is never reported: type 1 is reported when it has no row.
TEST_F(UnknownActorsTest, TheLowestTypeAfterTheHeroIsReportedToo) {
  ACTORCODE[1].SPRITE = NO_ROW;
  ACTOR.assign(1, ACTORRECORD{});
  ACTOR.push_back({1, 5, 5});
  LEVEL.NUMBERACTORS = 1;
  CHECKFORUNKNOWNACTORS();
  EXPECT_EQ(text_row(1), padded("!unknown actor " + number_text(1)));
  EXPECT_EQ(keys.waits, 1);
}

TEST_F(UnknownActorsTest, ListsEachUnknownTypeOnceAndWaits) {
  struct Case {
    const char* what;
    std::vector<int16_t> ids;
    std::vector<int> reported;
  };
  const Case cases[] = {
      {"all known", {0, 32, 295, 22}, {}},
      {"repeated unknown types", {46, 9, 32, 9}, {9, 46}},
      {"deleted and hero entries", {-1, 0, -1}, {}},
      // No row above 295; above 500 there is no tally, but each number is still listed once.
      {"outside the tables",
       {-32768, -7, 296, 500, 32767, 501, 501, 293},
       {293, 296, 500, 501, 32767}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::screen_clear();
    ACTOR.assign(1, ACTORRECORD{});
    for (int16_t id : c.ids) ACTOR.push_back({id, 1, 1});
    LEVEL.NUMBERACTORS = static_cast<int16_t>(c.ids.size());
    keys.waits = 0;
    CHECKFORUNKNOWNACTORS();

    std::vector<std::string> expected;
    for (int type : c.reported) expected.push_back("!unknown actor " + number_text(type));
    expected.push_back("");
    if (!c.reported.empty()) expected.push_back("press any key to continue");
    for (size_t row = 0; row < expected.size(); ++row)
      EXPECT_EQ(text_row(int(row) + 1), padded(expected[row]));
    EXPECT_EQ(platform::text_row(), int(expected.size()) + 1);
    EXPECT_EQ(keys.waits, c.reported.empty() ? 0 : 1);
  }
}

// Only the list's entries are looked at, whatever NUMBERACTORS claims: not even one just
// taken off its end (of unknown type 46).
TEST_F(UnknownActorsTest, CountLargerThanTheListIsBounded) {
  ACTOR = {{}, {9, 0, 0}, {46, 0, 0}};
  ACTOR.pop_back();
  LEVEL.NUMBERACTORS = 30000;
  CHECKFORUNKNOWNACTORS();
  EXPECT_EQ(text_row(1), padded("!unknown actor  9 "));
  EXPECT_EQ(text_row(2), padded(""));
}

} // namespace
} // namespace tavix
