// check and info over several levels: folders by the game's level names, a summary, a record
// per file, and a status that stays 0 only when every level is sound.
#include <array>
#include <filesystem>

#include "leveltool/level_tool_run.h"
#include "model/level_format.h"
#include "output/json_text.h"
#include "support/editor_fixture.h"

namespace tavix::test_support {
namespace {

class LevelFoldersTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    install_sample_data();
  }
  std::string path(const std::string& name) const { return (dir() / name).string(); }
};

TEST_F(LevelFoldersTest, FolderChecksEveryLevelFileInTheGamesOrder) {
  std::string out, err;
  EXPECT_EQ(run_level_tool({"check", dir().string()}, &out, &err), 0) << err;
  // Only level names count: the graphics files beside them are no levels.
  EXPECT_EQ(out, path("A1.mni") + ": sound\n" + path("bonus1.mni") + ": sound\n" + path("B1.mni") +
                     ": sound\n" + path("C1.mni") +
                     ": sound\n4 levels: 4 sound, 0 with problems\n");
  EXPECT_EQ(run_level_tool({"check", "--quiet", dir().string()}, &out), 0);
  EXPECT_EQ(out, "");
}

// A folder copied from the game's disks (upper case) or renamed by hand (mixed case): the
// walk finds every level in it, under the file's own name, and the graphics with --dir.
TEST_F(LevelFoldersTest, FoldersInAnyLetterCaseAreWalkedAsTheEditorFindsTheirFiles) {
  install_upper_case_sample_data("UPPER");
  std::filesystem::create_directories(dir() / "mixed");
  write_file("mixed/a7.mni", read_file("A1.mni"));
  write_file("mixed/Bonus3.Mni", read_file("B1.mni"));
  std::string out, err;
  EXPECT_EQ(run_level_tool({"check", path("UPPER"), path("mixed")}, &out, &err), 0) << err;
  const auto upper = [this](const char* name) { return (dir() / "UPPER" / name).string(); };
  const auto mixed = [this](const char* name) { return (dir() / "mixed" / name).string(); };
  EXPECT_EQ(out, upper("A1.MNI") + ": sound\n" + upper("BONUS1.MNI") + ": sound\n" +
                     upper("B1.MNI") + ": sound\n" + upper("C1.MNI") + ": sound\n" +
                     mixed("a7.mni") + ": sound\n" + mixed("Bonus3.Mni") + ": sound\n" +
                     "6 levels: 6 sound, 0 with problems\n");
  EXPECT_EQ(run_level_tool({"info", path("mixed"), "--json"}, &out, &err), 0) << err;
  EXPECT_NE(out.find(host::json_string(mixed("a7.mni"))), std::string::npos) << out;
  EXPECT_EQ(
      run_level_tool({"render", path("mixed/a7.mni"), "-o", path("a7.png"), "--dir", path("UPPER")},
                     &out, &err),
      0)
      << err;
  EXPECT_TRUE(file_exists("a7.png"));
}

TEST_F(LevelFoldersTest, OneBrokenLevelMakesTheFolderFail) {
  std::filesystem::create_directories(dir() / "mod");
  write_file("mod/A2.mni", read_file("A1.mni"));
  std::vector<uint8_t> broken = read_file("B1.mni");
  broken.resize(broken.size() - 2);
  write_file("mod/B3.mni", broken);
  write_file("mod/notes.mni", broken); // no level name: not looked at
  const std::string mod = path("mod");
  const std::string a2 = (dir() / "mod" / "A2.mni").string(),
                    b3 = (dir() / "mod" / "B3.mni").string();
  const std::string problem = "file is " + std::to_string(broken.size()) +
                              " bytes, shorter than the " + std::to_string(broken.size() + 2) +
                              " its header implies";
  std::string out;
  EXPECT_EQ(run_level_tool({"check", mod}, &out), 1);
  EXPECT_EQ(out, a2 + ": sound\n" + b3 + ": " + problem + "\n2 levels: 1 sound, 1 with problems\n");
  EXPECT_EQ(run_level_tool({"check", mod, "--quiet"}, &out), 1);
  EXPECT_EQ(out, b3 + ": " + problem + "\n");
  EXPECT_EQ(run_level_tool({"check", mod, "--json"}, &out), 1);
  EXPECT_EQ(out, "{\"file\": " + host::json_string(a2) +
                     ", \"sound\": true, \"problems\": [], \"warnings\": []}\n" + "{\"file\": " +
                     host::json_string(b3) + ", \"sound\": false, \"problems\": [\"" + problem +
                     "\"], \"warnings\": []}\n");
  // Files and folders mixed: the sound sample level alone, then the folder again.
  EXPECT_EQ(run_level_tool({"check", path("C1.mni"), mod}, &out), 1);
  EXPECT_NE(out.find("3 levels: 2 sound, 1 with problems\n"), std::string::npos) << out;
}

TEST_F(LevelFoldersTest, UnreadableEntriesAreNamedAndTheRestStillChecked) {
  std::filesystem::create_directories(dir() / "empty");
  std::string out, err;
  EXPECT_EQ(
      run_level_tool({"check", path("missing.mni"), path("empty"), path("A1.mni")}, &out, &err), 2);
  EXPECT_NE(err.find("cannot read " + path("missing.mni")), std::string::npos) << err;
  EXPECT_NE(err.find("the folder " + path("empty") + " holds no level files"), std::string::npos)
      << err;
  EXPECT_EQ(out, path("A1.mni") + ": sound\n3 levels: 1 sound, 0 with problems, 2 unreadable\n");
}

TEST_F(LevelFoldersTest, InfoOverAFolderGivesEachLevelUnderItsName) {
  std::string out;
  ASSERT_EQ(run_level_tool({"info", dir().string(), "--json"}, &out), 0);
  std::vector<std::string> records;
  for (size_t start = 0, end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
    records.push_back(out.substr(start, end - start));
  ASSERT_EQ(records.size(), 4u) << out;
  EXPECT_EQ(records[1].rfind(
                "{\"file\": " + host::json_string(path("bonus1.mni")) + ", \"width\": 64, ", 0),
            0u)
      << records[1];
  EXPECT_EQ(records[1].back(), '}');
  ASSERT_EQ(run_level_tool({"info", path("B1.mni"), path("C1.mni")}, &out), 0);
  EXPECT_EQ(out.rfind("file: " + path("B1.mni") + "\nwidth: 256\n", 0), 0u) << out;
  EXPECT_NE(out.find("\n\nfile: " + path("C1.mni") + "\nwidth: 128\n"), std::string::npos) << out;
  std::string err;
  EXPECT_EQ(run_level_tool({"info", path("B1.mni"), "--json", "--text"}, nullptr, &err), 2);
  EXPECT_NE(err.find("info takes --json or --text, not both"), std::string::npos) << err;
}

// The text form: the header, one line per actor, one line per row, every stored cell named.
// A row of cells comes in pieces of TEXT_PIECE_CELLS, each labelled with its row and first column.
TEST_F(LevelFoldersTest, TextFormHasALinePerActorAndPieceOfARow) {
  std::string out;
  ASSERT_EQ(run_level_tool({"info", "--text", path("bonus1.mni")}, &out), 0);
  EXPECT_EQ(out.rfind("background: ", 0), 0u) << out.substr(0, 200);
  EXPECT_NE(out.find("\nwidth: 64\nheight: 512\nfile size: "), std::string::npos);
  EXPECT_NE(out.find("\nactor 0 tavix (the hero) at ("), std::string::npos);
  const auto piece = [&](const std::string& label) {
    const size_t at = out.find("\n" + label + ": ");
    if (at == std::string::npos) return std::string("missing");
    const size_t start = at + label.size() + 3;
    return out.substr(start, out.find('\n', start) - start);
  };
  const auto cells = [](const std::string& text) {
    return std::count(text.begin(), text.end(), ' ') + 1;
  };
  EXPECT_EQ(cells(piece("row 0 col 0")), 32);
  EXPECT_EQ(cells(piece("row 0 col 32")), 32);
  EXPECT_EQ(piece("row 0 col 64"), "missing");
  EXPECT_EQ(piece("row 512 col 0"), "missing");
  // The last row lacks its last cell, which the file has no room for.
  EXPECT_EQ(cells(piece("row 511 col 0")), 32);
  EXPECT_EQ(cells(piece("row 511 col 32")), 31);
  size_t pieces = 0;
  for (size_t at = out.find("\nrow "); at != std::string::npos; at = out.find("\nrow ", at + 1))
    ++pieces;
  EXPECT_EQ(pieces, 2u * 512);
}

// Each cell by the tile it shows: a solid tile by its number, a masked one with "m", a value
// that names no tile exactly by "=" and the value.
TEST_F(LevelFoldersTest, TextFormNamesEachCellByItsTile) {
  LEVELHEADER header;
  header.XLENGTH = 64;
  std::array<uint16_t, MAP_CELLS> map{};
  const uint16_t values[] = {0, 8, 8 * 1999, 16000, 16000 + 40 * 999, 5, 16001, 65535};
  std::copy(std::begin(values), std::end(values), map.begin());
  write_file("A2.mni", encode_level_file(header, {{0, 0, 0}, {0, 4, 12}}, 1, map));
  std::string out;
  ASSERT_EQ(run_level_tool({"info", "--text", path("A2.mni")}, &out), 0);
  std::string zeros;
  for (size_t i = std::size(values); i < 32; ++i) zeros += " 0";
  EXPECT_NE(out.find("\nrow 0 col 0: 0 1 1999 m0 m999 =5 =16001 =65535" + zeros + "\n"),
            std::string::npos)
      << out.substr(0, 400);
}

} // namespace
} // namespace tavix::test_support
