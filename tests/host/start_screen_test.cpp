#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/headless.h"
#include "host/start_screen.h"
#include "platform/machine.h"
#include "platform/screen.h"
#include "support/editor_fixture.h"

namespace {
namespace fs = std::filesystem;

// The start question on the machine's own screen, answered by a script as a user would.
class StartScreenTest : public tavix::test_support::EditorTest {
protected:
  // Runs `ask` (or the typed folder) under the headless host; false when the run did not end
  // after the answer.
  bool run(const std::string& script, const std::function<void(host::ScreenStartDialogs&)>& step) {
    host::HeadlessRun headless;
    headless.data_dir = dir();
    headless.start_dir = dir();
    headless.script = script;
    const int status = host::run_headless(headless, [&] {
      host::ScreenStartDialogs dialogs;
      step(dialogs);
      rows = dialogs.rows();
      const auto text_row = [](int row) {
        std::string text;
        for (int column = 1; column <= platform::TEXT_COLUMNS; ++column)
          text += platform::screen_text_at(row, column);
        return text;
      };
      screen.clear();
      for (int row = 1; row <= platform::TEXT_ROWS; ++row) screen.push_back(text_row(row));
      screen_row = screen[1];
      message_rows.assign(screen.begin() + 3, screen.begin() + 6);
      platform::end_program(0);
    });
    return status == 0;
  }
  host::StartChoice ask(const std::string& script, bool offer_samples = true,
                        const std::string& message = "Tavix Edit needs the game's files.") {
    host::StartChoice choice = host::StartChoice::CANNOT_ASK;
    EXPECT_TRUE(run(script, [&](host::ScreenStartDialogs& dialogs) {
      choice = dialogs.ask(message, true, offer_samples);
    })) << script;
    return choice;
  }
  host::StartScreenRows rows;
  std::vector<std::string> screen; // every text row, the top one first
  std::string screen_row;
  std::vector<std::string> message_rows; // text rows 4 to 6
};

// Rows 6, 7 and 8 hold the choices under the one-line message of row 4; a click is a press
// and a release on one text row (y / 16 + 1).
TEST_F(StartScreenTest, EachChoiceIsTakenByItsKeyAndByAClickOnItsLine) {
  const struct {
    const char* script;
    host::StartChoice choice;
  } cases[] = {
      {"wait 5\nkey s\n", host::StartChoice::SAMPLE_LEVELS},
      {"wait 5\nkey C\n", host::StartChoice::CHOOSE_FOLDER},
      {"wait 5\nkey q\n", host::StartChoice::QUIT},
      {"wait 5\nkey esc\n", host::StartChoice::QUIT},
      {"wait 5\nkey enter\n", host::StartChoice::SAMPLE_LEVELS},    // the first choice
      {"wait 5\nkey x\nkey c\n", host::StartChoice::CHOOSE_FOLDER}, // other keys do nothing
      {"wait 5\nmouse 40 88\nmouse 40 88 l\nwait 2\nmouse 40 88\nwait 2\n",
       host::StartChoice::SAMPLE_LEVELS},
      {"wait 5\nmouse 300 100 l\nwait 2\nmouse 300 100\nwait 2\n",
       host::StartChoice::CHOOSE_FOLDER},
      {"wait 5\nmouse 40 120 l\nwait 2\nmouse 40 120\nwait 2\n", host::StartChoice::QUIT},
      // Pressed on one line and let go on another: nothing; then a key.
      {"wait 5\nmouse 40 88 l\nwait 2\nmouse 40 120\nwait 2\nkey c\n",
       host::StartChoice::CHOOSE_FOLDER},
  };
  for (const auto& c : cases) EXPECT_EQ(ask(c.script), c.choice) << c.script;
  EXPECT_EQ(rows.samples, 6);
  EXPECT_EQ(rows.folder, 7);
  EXPECT_EQ(rows.quit, 8);
  EXPECT_EQ(screen_row.rfind("  Tavix Edit ", 0), 0u) << screen_row; // the machine's own font
}

// What the user sees: the title, the message, a line per choice and how to answer.
TEST_F(StartScreenTest, TheQuestionShowsTheMessageTheChoicesAndHowToAnswer) {
  const auto trimmed = [](std::string text) { return text.erase(text.find_last_not_of(' ') + 1); };
  const struct {
    bool offer_samples;
    std::vector<std::string> rows; // from row 4 down
  } cases[] = {
      {true,
       {"  Tavix Edit needs the game's files.", "", "  S   open the sample levels",
        "  C   choose a folder", "  Q   quit", "", "  Press a key or click a line."}},
      {false,
       {"  Tavix Edit needs the game's files.", "", "  C   choose a folder", "  Q   quit", "",
        "  Press a key or click a line."}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ask("wait 5\nkey q\n", c.offer_samples), host::StartChoice::QUIT);
    ASSERT_EQ(screen.size(), size_t(platform::TEXT_ROWS));
    EXPECT_EQ(trimmed(screen[0]), "");
    EXPECT_EQ(trimmed(screen[2]), "");
    std::vector<std::string> below;
    for (size_t row = 3; row < screen.size(); ++row) below.push_back(trimmed(screen[row]));
    std::vector<std::string> expected = c.rows;
    expected.resize(below.size());
    EXPECT_EQ(below, expected) << c.offer_samples;
  }
}

// A message is wrapped at blanks to the screen's width inside its margins; a folder's path
// longer than a line gets lines of its own, cut at the margin, and the choices move down.
TEST_F(StartScreenTest, ALongFolderPathIsWrappedOntoLinesOfItsOwn) {
  const std::string folder = "/" + std::string(99, 'g');
  EXPECT_EQ(ask("wait 5\nkey q\n", true, "No game files in " + folder + " yet."),
            host::StartChoice::QUIT);
  const std::string margin(2, ' ');
  const auto shown = [&](const std::string& line) {
    return margin + line + std::string(78 - line.size(), ' ');
  };
  ASSERT_EQ(message_rows.size(), 3u);
  EXPECT_EQ(message_rows[0], shown("No game files in"));
  EXPECT_EQ(message_rows[1], shown(folder.substr(0, 76)));
  EXPECT_EQ(message_rows[2], shown(folder.substr(76) + " yet."));
  EXPECT_EQ(rows.samples, 8);
}

TEST_F(StartScreenTest, AChoiceNotOfferedIsNeitherShownNorTaken) {
  EXPECT_EQ(ask("wait 5\nkey s\nkey enter\n", false), host::StartChoice::CHOOSE_FOLDER);
  EXPECT_EQ(rows.samples, 0);
  EXPECT_EQ(rows.folder, 6);
}

TEST_F(StartScreenTest, AFolderIsTypedAsAPath) {
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  const struct {
    const char* typed;
    std::optional<fs::path> folder;
  } cases[] = {
      {"/games/my game", fs::absolute("/games/my game")}, // on Windows, on the current drive
      {"games/mine  ", fs::absolute("games/mine")},       // as from where the program started
      {"", std::nullopt},                                 // Enter alone goes back
#ifndef _WIN32
      {"~/game", fs::path(home + "/game")},
#endif
  };
  for (const auto& c : cases) {
    std::optional<fs::path> folder = fs::path("not read");
    EXPECT_TRUE(run(std::string("wait 5\nline ") + c.typed + "\n",
                    [&](host::ScreenStartDialogs& dialogs) { folder = dialogs.choose_folder(); }));
    EXPECT_EQ(folder, c.folder) << c.typed;
  }
}

// Keys without text (arrows, Delete, a function key) between the characters of a path are
// passed over: each character typed, beyond ASCII too, keeps its place in the path.
TEST_F(StartScreenTest, KeysWithoutTextAmongAPathLeaveItAsTyped) {
  std::optional<fs::path> folder;
  EXPECT_TRUE(
      run("wait 5\ntype /g\nkey left\ntype x\xc3\xa9\nkey del\nkey f1\ntype "
          "\xc3\xb6y\nkey up\ntype \xe6\x97\xa5\nkey enter\n",
          [&](host::ScreenStartDialogs& dialogs) { folder = dialogs.choose_folder(); }));
  EXPECT_EQ(folder, fs::absolute(fs::u8path("/gx\xc3\xa9\xc3\xb6y\xe6\x97\xa5")));
}

// Backspace with nothing typed takes back nothing, on the screen either; a path holds at most
// 255 characters, as a DOS line input does, and what is typed beyond them is dropped.
TEST_F(StartScreenTest, BackspaceStopsAtTheStartAndAPathStopsAt255Characters) {
  const std::string long_path = "/" + std::string(299, 'p');
  const struct {
    std::string script;
    std::string folder;
  } cases[] = {
      {"wait 5\nkey backspace\nkey backspace\ntype /ab\nkey enter\n", "/ab"},
      {"wait 5\ntype /a\nkey backspace\nkey backspace\nkey backspace\ntype /cd\nkey enter\n",
       "/cd"},
      {"wait 5\ntype " + long_path + "\nkey enter\n", long_path.substr(0, 255)},
      {"wait 5\ntype " + long_path + "\nkey backspace\ntype q\nkey enter\n",
       long_path.substr(0, 254) + "q"},
  };
  for (const auto& c : cases) {
    std::optional<fs::path> folder;
    ASSERT_TRUE(run(c.script,
                    [&](host::ScreenStartDialogs& dialogs) { folder = dialogs.choose_folder(); }));
    EXPECT_EQ(folder, fs::absolute(c.folder))
        << c.script.substr(0, 60); // on Windows, on the current drive
    if (c.folder.size() < 10) {
      EXPECT_EQ(screen[5].substr(0, 2 + c.folder.size() + 1), "  " + c.folder + " ")
          << "the path where it was typed, from column 3";
    }
  }
}

// Keys typed after Enter wait for the next question as the keyboard keeps them; a character
// beyond ASCII typed then is dropped, never put in front of the next path.
TEST_F(StartScreenTest, ACharacterTypedAfterEnterIsNotPutInFrontOfTheNextPath) {
  std::vector<std::optional<fs::path>> folders;
  EXPECT_TRUE(run("wait 5\nline /a\ntype \xc3\xb6\nwait 2\nline /b\n",
                  [&](host::ScreenStartDialogs& dialogs) {
                    folders.push_back(dialogs.choose_folder());
                    folders.push_back(dialogs.choose_folder());
                  }));
  EXPECT_EQ(folders,
            (std::vector<std::optional<fs::path>>{fs::absolute("/a"), fs::absolute("/b")}));
}

// A folder's name may hold any character: each one typed is taken as typed (UTF-8), shown in
// the font's code page 437 glyph where it has one and as "?" otherwise; Backspace takes back
// a whole character. The message above shows its paths the same way.
TEST_F(StartScreenTest, ATypedPathTakesEveryCharacterAndShowsItAsTheFontCan) {
  const std::string typed = "/tmp/j\xc3\xb6rg \xe6\x97\xa5"; // "/tmp/jörg 日"
  std::optional<fs::path> folder;
  std::vector<std::vector<uint8_t>> cells;
  const auto cell = [](int row, int column) {
    std::vector<uint8_t> bits(platform::TEXT_CELL_HEIGHT);
    for (int y = 0; y < platform::TEXT_CELL_HEIGHT; ++y)
      for (int x = 0; x < platform::TEXT_CELL_WIDTH; ++x)
        if (platform::screen_pixel((column - 1) * platform::TEXT_CELL_WIDTH + x,
                                   (row - 1) * platform::TEXT_CELL_HEIGHT + y))
          bits[y] = static_cast<uint8_t>(bits[y] | (0x80 >> x));
    return bits;
  };
  const auto glyph = [](unsigned char code) {
    const uint8_t* rows = platform::font_glyph(code);
    return std::vector<uint8_t>(rows, rows + platform::TEXT_CELL_HEIGHT);
  };
  ASSERT_TRUE(
      run("wait 5\ntype " + typed + "x\xc3\xa9\nkey backspace\nkey backspace\nwait 2\nkey enter\n",
          [&](host::ScreenStartDialogs& dialogs) {
            folder = dialogs.choose_folder();
            for (int column = 8; column <= 15; ++column) cells.push_back(cell(6, column));
          }));
  EXPECT_EQ(folder, fs::absolute(fs::u8path(typed)));
  ASSERT_EQ(cells.size(), 8u);
  EXPECT_EQ(cells[0], glyph('j'));
  EXPECT_EQ(cells[1], glyph(0x94)) << "o with diaeresis in code page 437";
  EXPECT_NE(glyph(0x94), glyph(' ')) << "the font has it";
  EXPECT_EQ(cells[5], glyph('?')) << "a character the PC's font lacks";
  EXPECT_EQ(cells[6], glyph(' ')) << "taken back";
  EXPECT_EQ(cells[7], glyph(' ')) << "taken back";

  std::vector<uint8_t> message_cell;
  ASSERT_TRUE(run("wait 5\nkey x\n", [&](host::ScreenStartDialogs& dialogs) {
    dialogs.tell("\xc3\xa4");
    message_cell = cell(4, 3);
  }));
  EXPECT_EQ(message_cell, glyph(0x84)) << "a with diaeresis";
  EXPECT_EQ(screen[5].rfind("  Press a key or click to go on. ", 0), 0u) << screen[5];
}

} // namespace
