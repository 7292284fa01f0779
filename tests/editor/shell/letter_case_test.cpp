// A game folder as copied from the game's disks holds its files in upper case, and one a
// user tidied may hold them in mixed case: the editor starts, loads, saves in place and
// writes the library in each, and the folder's list of names stays as it was.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "model/globals.h"
#include "support/editor_run.h"
#include "support/painting.h"

namespace tavix::test_support {
namespace {

class LetterCaseTest : public EditorRunTest {
protected:
  void rename_all(const std::function<std::string(std::string)>& renamed) const {
    for (const std::string& name : names())
      std::filesystem::rename(dir() / name, dir() / renamed(name));
  }
};

std::string upper(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return char(std::toupper(c)); });
  return name;
}

std::string mixed(std::string name) {
  name = upper(name);
  std::transform(name.begin() + 1, name.end(), name.begin() + 1,
                 [](unsigned char c) { return char(std::tolower(c)); });
  return name;
}

TEST_F(LetterCaseTest, AFolderInAnyCaseStartsLoadsSavesAndWritesTheLibraryInPlace) {
  struct Case {
    const char* label;
    std::string (*renamed)(std::string);
  };
  for (const Case& c : {Case{"upper", upper}, Case{"mixed", mixed}}) {
    SCOPED_TRACE(c.label);
    for (const std::string& name : names()) std::filesystem::remove_all(dir() / name);
    install_sample_data();
    rename_all(c.renamed);
    const std::string a1 = c.renamed("A1.mni");
    const std::string b1 = c.renamed("B1.mni");
    const std::string library = c.renamed("LIBRARY.TVX");
    const LevelFile original = level_file(a1);
    const std::vector<uint8_t> library_before = read_file(library);
    const std::vector<uint8_t> b1_before = read_file(b1);
    const std::set<std::string> before = names();

    ASSERT_EQ(run(std::string(PAINT_CELL) + "key s\nline y\n" + SETTLE + "key x\n" + SETTLE),
              RAN_OUT);
    EXPECT_EQ(level_file(a1).map, painted_cell(original.map, original.header.XLENGTH))
        << "saved in place";
    EXPECT_EQ(text_row(1).substr(0, 10), "Tavix Edit") << "started and loaded";

    // Save as: over a level that is there in the folder's case.
    ASSERT_EQ(run("key n\nline 2\n" EVENT_HANDLED "key s\nline 2\nline 1\n" + std::string(SETTLE) +
                  "key x\n" + SETTLE),
              RAN_OUT);
    EXPECT_NE(read_file(b1), b1_before);
    EXPECT_EQ(read_file(b1).size(), 6u + 2 * MAP_CELLS);

    // A block written into the library.
    ASSERT_EQ(
        run("mouse 100 100 r\n" EVENT_HANDLED "mouse 130 125 r\n" EVENT_HANDLED
            "mouse 130 125\n" EVENT_HANDLED "key 4\n" EVENT_HANDLED "mouse 40 40 l\n" EVENT_HANDLED
            "mouse 40 40\n" EVENT_HANDLED "key esc\n" EVENT_HANDLED),
        RAN_OUT);
    EXPECT_NE(read_file(library), library_before);

    EXPECT_EQ(names(), before) << "no second file beside the one found";
  }
}

// A level saved for the first time takes the program's own name for it.
TEST_F(LetterCaseTest, ANewLevelTakesTheProgramsName) {
  rename_all(upper);
  ASSERT_FALSE(file_exists("C5.MNI"));
  ASSERT_EQ(run("key n\nline 2\n" EVENT_HANDLED "key s\nline 3\nline 5\n" + std::string(SETTLE)),
            RAN_OUT);
  EXPECT_TRUE(file_exists("C5.mni"));
}

} // namespace
} // namespace tavix::test_support
