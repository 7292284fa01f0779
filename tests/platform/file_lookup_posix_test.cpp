// Where a case-sensitive system holds several files that DOS would take for one name, none
// is picked: the name is refused, and nothing is made beside them.
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/file_lookup.h"
#include "platform/files.h"
#include "support/editor_fixture.h"

namespace {

using namespace platform;

class FileLookupPosixTest : public tavix::test_support::EditorTest {};

TEST_F(FileLookupPosixTest, SeveralMatchesAndNoExactOneAreRefused) {
  write_file("A1.MNI", {1});
  write_file("a1.MNI", {2});
  const FoundName found = find_name(dir(), "A1.mni");
  EXPECT_EQ(found.match, NameMatch::AMBIGUOUS);
  EXPECT_EQ(found.candidates, (std::vector<std::string>{"A1.MNI", "a1.MNI"}));
  EXPECT_EQ(candidates_text(found), "A1.MNI, a1.MNI");
  EXPECT_FALSE(platform::file_exists("A1.mni"));
  EXPECT_FALSE(file_open("A1.mni")) << "not created beside them either";
  EXPECT_FALSE(file_open_existing("A1.mni"));
  std::string reason;
  EXPECT_FALSE(file_replace_named("A1.mni", {3}, &reason));
  EXPECT_EQ(reason, "several files match it: A1.MNI, a1.MNI");
  EXPECT_EQ(names(), (std::set<std::string>{"A1.MNI", "a1.MNI"}));
  EXPECT_EQ(read_file("A1.MNI"), std::vector<uint8_t>{1});

  // With the exact name among them, that one is the file.
  write_file("A1.mni", {4});
  EXPECT_EQ(find_name(dir(), "A1.mni").match, NameMatch::EXACT);
  ASSERT_TRUE(file_open_existing("A1.mni"));
  EXPECT_EQ(file_read_byte(), 4);
  file_close();
}

// The rules for what is under a name apply to the entry found: a directory or a link to
// nothing in another case is refused as it would be under the exact name.
TEST_F(FileLookupPosixTest, TheEntryFoundKeepsTheRulesForLinksAndSpecialFiles) {
  std::filesystem::create_directory(dir() / "TILES.MNI");
  std::filesystem::create_symlink(dir() / "nowhere", dir() / "ACTORS.MNI");
  write_file("real.bin", {5});
  std::filesystem::create_symlink(dir() / "real.bin", dir() / "FONTS.MNI");
  EXPECT_EQ(find_name(dir(), "tiles.mni").name, "TILES.MNI");
  EXPECT_FALSE(file_open("tiles.mni"));
  EXPECT_FALSE(file_open("actors.mni")) << "nothing is created through a link to nothing";
  EXPECT_FALSE(std::filesystem::exists(dir() / "nowhere"));
  EXPECT_FALSE(std::filesystem::exists(dir() / "actors.mni"));
  ASSERT_TRUE(file_replace_named("fonts.mni", {6}));
  EXPECT_TRUE(std::filesystem::is_symlink(dir() / "FONTS.MNI"))
      << "the link stays, its target is replaced";
  EXPECT_EQ(read_file("real.bin"), std::vector<uint8_t>{6});
}

} // namespace
