/*
 * Checks how OPENFILE treats a present, a missing and an empty file, and how LOADGRAPHICS behaves
 * when one of its files is absent. A failed open shows up as a ProgramEnd exception, so the tests
 * catch it and then inspect the text screen, the key waits and the files left on disk.
 */
#include <string>

#include <gtest/gtest.h>

#include "graphics/graphics_files.h"
#include "graphics/openfile.h"
#include "model/globals.h"
#include "model/startup.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "support/data_files.h"
#include "support/editor_fixture.h"

namespace tavix {
namespace {

class OpenFileTest : public test_support::EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    // Set after the base SetUp, so that key waits are counted in this object.
    platform::set_host(&keys);
  }
  test_support::KeyHost keys;
};

// Fills a text up to the 80 columns of a screen row; the text must not be longer, as the
// subtraction is unsigned.
std::string padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

TEST_F(OpenFileTest, PresentFileIsLeftOpenAtTheStart) {
  write_file("tiles.mni", {1, 2, 3});
  OPENFILE("tiles.mni");
  ASSERT_TRUE(platform::file_is_open());
  EXPECT_EQ(platform::file_position(), 0u);
  EXPECT_EQ(platform::file_read_byte(), 1);
  EXPECT_EQ(keys.waits, 0);
}

TEST_F(OpenFileTest, MissingOrEmptyFileEndsTheProgramWithItsMessage) {
  struct Case {
    const char* name;
    bool empty_file_there;
    const char* line;
  };
  const Case cases[] = {
      {"fonts.mni", false, "fonts.mni      not found"},
      {"actors.mni", true, "actors.mni     not found"},
      {"actrinfo.mni", false, "actrinfo.mni   not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::screen_clear();
    platform::text_print_line("Loading...");
    if (c.empty_file_there) write_file(c.name, {});
    keys.waits = 0;
    try {
      OPENFILE(c.name);
      ADD_FAILURE() << "OPENFILE returned";
    } catch (const platform::ProgramEnd& end) {
      EXPECT_EQ(end.status, 0);
    }
    // "Loading..." takes row 1, so the message lands on row 2.
    EXPECT_EQ(text_row(2), padded(c.line));
    EXPECT_EQ(text_row(3), padded(""));
    EXPECT_EQ(text_row(4), padded("press any key to end"));
    EXPECT_EQ(keys.waits, 1);
    // Holds for the empty file too: it was there before the call and is gone afterwards.
    EXPECT_FALSE(file_exists(c.name));
    EXPECT_FALSE(platform::file_is_open());
  }
}

TEST_F(OpenFileTest, LoadGraphicsStopsAtTheFirstMissingFile) {
  initialise_globals();
  // 534 bytes before the records plus 514 records of 8 bytes make 4646, a complete frame table.
  write_file("actrinfo.mni", std::vector<uint8_t>(4646, 1));
  write_file("actors.mni", std::vector<uint8_t>(10, 2));
  EXPECT_THROW(LOADGRAPHICS(), platform::ProgramEnd);
  EXPECT_EQ(text_row(1), padded("fonts.mni      not found"));
  // The actor data was already read when the missing font file ended the load.
  EXPECT_EQ(ACTORDATA[0], 2);
  EXPECT_FALSE(file_exists("fonts.mni"));
  EXPECT_FALSE(file_exists("players.mni"));
}

} // namespace
} // namespace tavix
