// Names found as DOS finds them, whatever the case of the letters on disk; both systems
// answer alike (this program runs under Windows too).
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/file_lookup.h"
#include "platform/files.h"
#include "support/editor_fixture.h"

namespace {

using namespace platform;

class FileLookupTest : public tavix::test_support::EditorTest {};

// The game's files as shipped (upper case), as a program of today makes them (lower case),
// and as a user may have renamed some of them.
struct CaseFolder {
  const char* label;
  std::vector<std::string> on_disk; // what the folder holds
};
const CaseFolder FOLDERS[] = {
    {"upper", {"TILES.MNI", "A1.MNI", "LIBRARY.TVX", "MZZTOP.MNI"}},
    {"lower", {"tiles.mni", "a1.mni", "library.tvx", "mzztop.mni"}},
    {"mixed", {"Tiles.Mni", "A1.mni", "Library.tvx", "MzZTop.mni"}},
};
const std::vector<std::string> ASKED = {"tiles.mni", "A1.mni", "LIBRARY.TVX", "mzzTOP.MNI"};

TEST_F(FileLookupTest, EveryNameIsFoundInAnyCaseAndKeepsItsOwnName) {
  for (const CaseFolder& folder : FOLDERS) {
    SCOPED_TRACE(folder.label);
    for (const auto& entry : std::filesystem::directory_iterator(dir()))
      std::filesystem::remove(entry.path());
    for (size_t i = 0; i < ASKED.size(); ++i) write_file(folder.on_disk[i], {uint8_t(i + 1)});
    const std::set<std::string> before = names();
    for (size_t i = 0; i < ASKED.size(); ++i) {
      SCOPED_TRACE(ASKED[i]);
      const FoundName found = find_name(dir(), ASKED[i]);
      EXPECT_EQ(found.name, folder.on_disk[i]);
      EXPECT_EQ(found.match,
                folder.on_disk[i] == ASKED[i] ? NameMatch::EXACT : NameMatch::OTHER_CASE);
      EXPECT_TRUE(found.candidates.empty()) << "candidates are for an ambiguous name alone";
      // The file services find the same file: its byte, not a new empty one.
      EXPECT_TRUE(platform::file_exists(ASKED[i]));
      ASSERT_TRUE(file_open(ASKED[i]));
      EXPECT_EQ(file_read_byte(), i + 1);
      EXPECT_TRUE(file_write_byte(0x40));
      file_close();
      // A whole replacement goes to the file found, under its own name.
      ASSERT_TRUE(file_replace_named(ASKED[i], {9, uint8_t(i)}));
      EXPECT_EQ(read_file(folder.on_disk[i]), (std::vector<uint8_t>{9, uint8_t(i)}));
    }
    EXPECT_EQ(names(), before) << "no second file beside the one found, no temporary file left";
  }
}

TEST_F(FileLookupTest, AMissingNameIsMadeUnderTheProgramsName) {
  write_file("A2.MNI", {1});
  const FoundName found = find_name(dir(), "A1.mni");
  EXPECT_EQ(found.match, NameMatch::MISSING);
  EXPECT_EQ(found.name, "A1.mni");
  EXPECT_FALSE(platform::file_exists("A1.mni"));
  ASSERT_TRUE(file_replace_named("A1.mni", {7}));
  EXPECT_EQ(names(), (std::set<std::string>{"A1.mni", "A2.MNI"}));
  // Only letters differ in case: a name one character longer or otherwise alike is no match.
  EXPECT_EQ(find_name(dir(), "A2.MNIX").match, NameMatch::MISSING);
  EXPECT_EQ(find_name(dir(), "A2_MNI").match, NameMatch::MISSING);
}

TEST_F(FileLookupTest, AnEmptyFileFoundInAnotherCaseIsTheOneDeleted) {
  write_file("TILES.MNI", {});
  write_file("A1.MNI", {1});
  EXPECT_TRUE(file_is_empty_regular("tiles.mni"));
  EXPECT_TRUE(file_delete("tiles.mni"));
  EXPECT_EQ(names(), (std::set<std::string>{"A1.MNI"}));
}

} // namespace
