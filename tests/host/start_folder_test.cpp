#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <fstream>
#include <optional>
#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#endif

#include "host/folder_chooser.h"
#include "host/start_folder.h"
#include "support/editor_fixture.h"
#ifndef _WIN32
#include "support/file_size_limit.h"
#endif

namespace {
namespace fs = std::filesystem;

void put_file(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  // The stream is a temporary, so the file is written and closed when the statement ends. Existing
  // contents are replaced, which lets a test empty a file by writing "".
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as empty text.
std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes the six resource files a game folder needs. Each one holds its own name, so a copied file
// can be told from the others by its text.
void make_game_folder(const fs::path& folder) {
  for (const char* name :
       {"tiles.mni", "masktile.mni", "actrinfo.mni", "actors.mni", "fonts.mni", "players.mni"})
    put_file(folder / name, std::string("data of ") + name);
}

// Answers the questions from a list and records what was shown.
class ScriptedDialogs : public host::StartDialogs {
public:
  bool chooser = true;
  std::deque<host::StartChoice> answers;
  // An entry without a path stands for a chooser that was cancelled, as does an empty list.
  std::deque<std::optional<fs::path>> chosen;
  std::vector<std::string> asked, told;
  // These hold what the latest question offered, not what earlier ones did.
  bool offered_folder = false, offered_samples = false;

  bool can_choose_folder() override { return chooser; }
  host::StartChoice ask(const std::string& message, bool folder, bool samples) override {
    asked.push_back(message);
    offered_folder = folder;
    offered_samples = samples;
    if (answers.empty()) return host::StartChoice::QUIT;
    const host::StartChoice answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<fs::path> choose_folder() override {
    if (chosen.empty()) return std::nullopt;
    const std::optional<fs::path> folder = chosen.front();
    chosen.pop_front();
    return folder;
  }
  bool tell(const std::string& message) override {
    told.push_back(message);
    return true;
  }
};

class StartFolderTest : public tavix::test_support::EditorTest {
protected:
  // Only the start directory is created. The remembered file and both sample folders do not exist
  // until a test makes them, so a test starts with nothing remembered and nothing installed.
  host::StartFolders folders() {
    host::StartFolders places;
    places.start_dir = dir() / "start";
    places.remembered_file = dir() / "config" / "game-folder";
    places.installed_samples = dir() / "installed" / "sample-data";
    places.user_samples = dir() / "user" / "sample-data";
    fs::create_directories(places.start_dir);
    return places;
  }
  ScriptedDialogs dialogs;
};

TEST_F(StartFolderTest, GameFilesAtHandAreUsedWithoutAQuestion) {
  const host::StartFolders places = folders();
  make_game_folder(places.start_dir);
  EXPECT_EQ(host::find_start_folder(places, dialogs).folder, places.start_dir);

  const fs::path game = dir() / "game";
  make_game_folder(game);
  // One missing resource file is enough to rule out the start directory, which leaves the
  // remembered folder to be used.
  fs::remove_all(places.start_dir / "tiles.mni");
  put_file(places.remembered_file, game.string() + "\n");
  EXPECT_EQ(host::find_start_folder(places, dialogs).folder, game);
  EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(StartFolderTest, AGameFolderHoldsEveryResourceFileWithData) {
  const fs::path game = dir() / "game";
  make_game_folder(game);
  EXPECT_TRUE(host::is_game_folder(game));
  put_file(game / "fonts.mni", ""); // an empty file, as a failed copy leaves one
  EXPECT_FALSE(host::is_game_folder(game));
  // The file is there but empty, and that counts as missing.
  EXPECT_EQ(host::first_missing_resource(game), "fonts.mni");
  fs::remove(game / "fonts.mni");
  // Something with the right name must also be a file: a directory called fonts.mni is no
  // resource.
  fs::create_directory(game / "fonts.mni");
  EXPECT_EQ(host::first_missing_resource(game), "fonts.mni");
}

// A game folder copied from the game's disks holds its files in upper case; one a user
// renamed, in mixed case. Both are game folders, and a folder that is not there says so.
TEST_F(StartFolderTest, AGameFolderIsFoundInAnyLetterCase) {
  const struct {
    const char* folder;
    const char* tiles;
  } cases[] = {{"upper", "TILES.MNI"}, {"lower", "tiles.mni"}, {"mixed", "Tiles.Mni"}};
  for (const auto& c : cases) {
    const fs::path game = dir() / c.folder;
    make_game_folder(game);
    fs::rename(game / "tiles.mni", game / c.tiles);
    for (const char* other :
         {"masktile.mni", "actrinfo.mni", "actors.mni", "fonts.mni", "players.mni"}) {
      std::string upper = other;
      for (char& letter : upper)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
      if (std::string(c.folder) == "upper") fs::rename(game / other, game / upper);
    }
    EXPECT_TRUE(host::is_game_folder(game)) << c.folder << ": " << host::game_folder_problem(game);
    EXPECT_EQ(host::game_folder_problem(game), "");
  }
  EXPECT_EQ(host::game_folder_problem(dir() / "unplugged"),
            (dir() / "unplugged").u8string() + " does not exist");
  EXPECT_EQ(host::game_folder_problem(dir() / "start"),
            (dir() / "start").u8string() + " does not exist");
  fs::create_directories(dir() / "empty");
  EXPECT_EQ(host::game_folder_problem(dir() / "empty"),
            (dir() / "empty").u8string() + " holds no tiles.mni");
}

TEST_F(StartFolderTest, AChosenFolderIsCheckedAndRememberedForTheNextStart) {
  const host::StartFolders places = folders();
  put_file(places.remembered_file, (dir() / "gone").string()); // a folder since removed
  const fs::path not_game = dir() / "downloads";
  make_game_folder(not_game);
  fs::remove(not_game / "actors.mni");
  const fs::path game = dir() / "game with spaces";
  make_game_folder(game);
  dialogs.answers = {host::StartChoice::CHOOSE_FOLDER, host::StartChoice::CHOOSE_FOLDER,
                     host::StartChoice::CHOOSE_FOLDER};
  dialogs.chosen = {std::nullopt, not_game, game}; // cancelled, wrong folder, then right

  EXPECT_EQ(host::find_start_folder(places, dialogs).folder, game);
  EXPECT_EQ(dialogs.asked.size(), 3u);
  // The question names the remembered folder that has gone.
  EXPECT_NE(dialogs.asked[0].find("The folder chosen last time, " + (dir() / "gone").u8string() +
                                  " does not exist."),
            std::string::npos)
      << dialogs.asked[0];
  ASSERT_EQ(dialogs.told.size(), 1u);
  EXPECT_NE(dialogs.told[0].find("actors.mni"), std::string::npos) << dialogs.told[0];
  EXPECT_EQ(file_text(places.remembered_file), game.string() + "\n");

  ScriptedDialogs next_start;
  EXPECT_EQ(host::find_start_folder(places, next_start).folder, game);
  EXPECT_TRUE(next_start.asked.empty());

  // The very first start: the user's configuration folder does not exist yet.
  host::StartFolders first = places;
  first.remembered_file = dir() / "new home" / ".config" / "tavix-edit" / "game-folder";
  ScriptedDialogs first_start;
  first_start.answers = {host::StartChoice::CHOOSE_FOLDER};
  first_start.chosen = {game};
  EXPECT_EQ(host::find_start_folder(first, first_start).folder, game);
  EXPECT_EQ(file_text(first.remembered_file), game.string() + "\n");
}

TEST_F(StartFolderTest, SampleLevelsAreCopiedForTheUserAndTheInstalledCopyStaysAsItIs) {
  const host::StartFolders places = folders();
  make_game_folder(places.installed_samples);
  put_file(places.installed_samples / "A1.mni", "installed level");
  put_file(places.installed_samples / "notes" / "read me.txt",
           "a folder is no level"); // not copied
  put_file(places.user_samples / "A1.mni", "the user's edit");
  dialogs.answers = {host::StartChoice::SAMPLE_LEVELS};

  EXPECT_EQ(host::find_start_folder(places, dialogs).folder, places.user_samples);
  EXPECT_TRUE(dialogs.offered_samples);
  EXPECT_EQ(file_text(places.user_samples / "tiles.mni"), "data of tiles.mni");
  EXPECT_EQ(file_text(places.user_samples / "A1.mni"), "the user's edit");
  EXPECT_EQ(file_text(places.installed_samples / "A1.mni"), "installed level");
  EXPECT_FALSE(fs::exists(places.user_samples / "notes"));
  // Remembered as a chosen folder is: the next start opens them without asking.
  EXPECT_EQ(file_text(places.remembered_file), places.user_samples.string() + "\n");
  ScriptedDialogs next_start;
  EXPECT_EQ(host::find_start_folder(places, next_start).folder, places.user_samples);
  EXPECT_TRUE(next_start.asked.empty());

  // The very first start: the user's data folder does not exist yet.
  host::StartFolders first = places;
  first.user_samples = dir() / "new home" / ".local" / "share" / "tavix-edit" / "sample-data";
  first.remembered_file = dir() / "new home" / ".config" / "tavix-edit" / "game-folder";
  ScriptedDialogs first_start;
  first_start.answers = {host::StartChoice::SAMPLE_LEVELS};
  EXPECT_EQ(host::find_start_folder(first, first_start).folder, first.user_samples);
  EXPECT_EQ(file_text(first.user_samples / "A1.mni"), "installed level");
  EXPECT_TRUE(first_start.told.empty());
}

// The question says which files make a game's folder, where none were found, and why a folder
// chosen before no longer does; without a chooser, also how to name the folder instead. A
// remembered line left blank counts as none.
TEST_F(StartFolderTest, TheQuestionNamesTheGamesFilesAndWhereNoneWereFound) {
  const host::StartFolders places = folders();
  const std::string start = places.start_dir.u8string();
  const std::string gone = (dir() / "unplugged").u8string();
  const std::string dir_hint =
      " To edit the game's own levels, start it as: tavix-edit --dir FOLDER, where FOLDER holds "
      "the game's files.";
  const struct {
    bool ask_again, chooser;
    std::optional<std::string> remembered; // the setting file's text, if there is one
    std::string message;
  } cases[] = {
      {false, true, std::nullopt,
       "Tavix Edit needs the game's files (tiles.mni and the others) and found none in " + start +
           "."},
      {false, true, gone + "\n",
       "Tavix Edit needs the game's files (tiles.mni and the others) and found none in " + start +
           ". The folder chosen last time, " + gone + " does not exist."},
      {false, false, std::nullopt,
       "Tavix Edit needs the game's files (tiles.mni and the others) and found none in " + start +
           "." + dir_hint},
      {true, true, gone + "\n",
       "Which levels should Tavix Edit open? The game's folder holds its files (tiles.mni and the "
       "others)."},
      {true, false, std::nullopt,
       "Which levels should Tavix Edit open? The game's folder holds its files (tiles.mni and the "
       "others)." +
           dir_hint},
      {false, true, "\n",
       "Tavix Edit needs the game's files (tiles.mni and the others) and found none in " + start +
           "."},
  };
  for (const auto& c : cases) {
    fs::remove(places.remembered_file);
    if (c.remembered) put_file(places.remembered_file, *c.remembered);
    ScriptedDialogs asking;
    asking.chooser = c.chooser;
    EXPECT_EQ(host::find_start_folder(places, asking, c.ask_again).folder, std::nullopt);
    ASSERT_EQ(asking.asked.size(), 1u) << c.message;
    EXPECT_EQ(asking.asked[0], c.message);
  }
}

TEST_F(StartFolderTest, WithoutAChooserTheMessageSaysHowToNameTheFolder) {
  const host::StartFolders places = folders();
  dialogs.chooser = false;
  dialogs.answers = {host::StartChoice::CHOOSE_FOLDER}; // not offered: treated as quitting
  EXPECT_EQ(host::find_start_folder(places, dialogs).folder, std::nullopt);
  // A choice that was not offered ends the search after this one question instead of asking again.
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_FALSE(dialogs.offered_folder);
  EXPECT_FALSE(dialogs.offered_samples); // nothing installed here
  EXPECT_NE(dialogs.asked[0].find("--dir"), std::string::npos) << dialogs.asked[0];
}

// The third argument of find_start_folder forces the question. Both the start directory and the
// remembered folder are complete here, so without it the search would end before asking.
TEST_F(StartFolderTest, AskingAgainPassesOverTheRememberedFolderAndTheStartDirectory) {
  const host::StartFolders places = folders();
  make_game_folder(places.start_dir);
  const fs::path old_game = dir() / "old game", new_game = dir() / "new game";
  make_game_folder(old_game);
  make_game_folder(new_game);
  put_file(places.remembered_file, old_game.string() + "\n");
  dialogs.answers = {host::StartChoice::CHOOSE_FOLDER};
  dialogs.chosen = {new_game};
  EXPECT_EQ(host::find_start_folder(places, dialogs, true).folder, new_game);
  EXPECT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(file_text(places.remembered_file), new_game.string() + "\n");

  // Quitting the question changes nothing that was remembered.
  put_file(places.remembered_file, old_game.string() + "\n");
  ScriptedDialogs quitting;
  const host::StartAnswer quit = host::find_start_folder(places, quitting, true);
  EXPECT_FALSE(quit.folder);
  // Quitting counts as having asked. This sets it apart from dialogs that could not show the
  // question, where asked is false and the folder is empty too.
  EXPECT_TRUE(quit.asked);
  EXPECT_EQ(file_text(places.remembered_file), old_game.string() + "\n");
}

TEST_F(StartFolderTest, DialogsThatCannotShowTheQuestionSaySoAndRememberNothing) {
  const host::StartFolders places = folders();
  dialogs.answers = {host::StartChoice::CANNOT_ASK};
  const host::StartAnswer answer = host::find_start_folder(places, dialogs);
  EXPECT_FALSE(answer.folder);
  EXPECT_FALSE(answer.asked);
  EXPECT_FALSE(fs::exists(places.remembered_file));
}

TEST_F(StartFolderTest, ResourceFileNamesAreKnownInAnyLetterCase) {
  for (const char* name : {"tiles.mni", "TILES.MNI", "Players.Mni", "fonts.mni"})
    EXPECT_TRUE(host::is_resource_file_name(name)) << name;
  for (const char* name : {"A1.mni", "tiles.mn", "tiles.mni.bak", ""})
    EXPECT_FALSE(host::is_resource_file_name(name)) << name;
}

#ifndef _WIN32
// A copy that fails part way (here the disk refuses a write past 100 bytes) says so, leaves
// no half-copied file behind in the user's folder, and asks again.
TEST_F(StartFolderTest, AFailedSampleCopyIsToldAndLeavesNoTemporaryFile) {
  const host::StartFolders places = folders();
  make_game_folder(places.installed_samples);
  put_file(places.installed_samples / "A1.mni", std::string(1000, 'L'));
  dialogs.answers = {host::StartChoice::SAMPLE_LEVELS, host::StartChoice::QUIT};
  {
    const tavix::test_support::FileSizeLimit full_disk(100);
    EXPECT_EQ(host::find_start_folder(places, dialogs).folder, std::nullopt);
  }
  ASSERT_EQ(dialogs.told.size(), 1u);
  EXPECT_EQ(dialogs.told[0],
            "The sample levels could not be copied to " + places.user_samples.u8string() + ".");
  EXPECT_EQ(dialogs.asked.size(), 2u);
  for (const fs::directory_entry& entry : fs::directory_iterator(places.user_samples))
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
  EXPECT_FALSE(fs::exists(places.remembered_file));
}

// The desktop's chooser is a separate program; a stand-in on PATH shows what it was given
// and what comes back.
TEST_F(StartFolderTest, TheDesktopChooserIsRunWithoutAShell) {
  const fs::path bin = dir() / "bin";
  const fs::path log = dir() / "arguments";
  // TAVIX_STATUS "kill": killed after printing; "late": its output closed well before it fails.
  put_file(bin / "zenity", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" + log.string() +
                               "'\necho \"$TAVIX_REPLY\"\ncase \"$TAVIX_STATUS\" in\n"
                               "kill) kill -9 $$ ;;\nlate) exec >&-; sleep 0.3; exit 1 ;;\nesac\n"
                               "exit \"$TAVIX_STATUS\"\n");
  chmod((bin / "zenity").c_str(), 0755);
  const std::string old_path = getenv("PATH") ? getenv("PATH") : "";
  // Found in a later folder of PATH, past an empty entry, one with a zenity that cannot run and
  // one with the other chooser, which comes second.
  put_file(dir() / "other" / "zenity", "not a program");
  chmod((dir() / "other" / "zenity").c_str(), 0644);
  put_file(dir() / "kde" / "kdialog", "#!/bin/sh\n");
  chmod((dir() / "kde" / "kdialog").c_str(), 0755);
  const std::string title = "Choose; $(touch x) 'the' folder";
  setenv(
      "PATH",
      ((dir() / "other").string() + "::" + (dir() / "kde").string() + ":" + bin.string()).c_str(),
      1);
  const auto commands = host::folder_chooser_commands(title);
  setenv("PATH", (dir() / "kde").string().c_str(), 1);
  const auto only_kdialog = host::folder_chooser_commands(title);
  setenv("PATH", old_path.c_str(), 1);
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0][0], "zenity");
  const std::vector<std::string> kdialog = {"kdialog", "--title", title, "--getexistingdirectory",
                                            "."};
  EXPECT_EQ(commands[1], kdialog);
  EXPECT_EQ(only_kdialog, std::vector<std::vector<std::string>>{kdialog});

  const std::string long_folder = "/" + std::string(5000, 'g');
  const struct {
    const char* reply;
    const char* status;
    std::optional<fs::path> folder;
  } cases[] = {
      {"/home/me/My Game", "0", fs::path("/home/me/My Game")},
      {long_folder.c_str(), "0", fs::path(long_folder)},
      {"/home/me/game", "1", std::nullopt}, // cancelled
      {"/home/me/game", "kill", std::nullopt},
      {"/home/me/game", "late", std::nullopt},
      {"relative/path", "0", std::nullopt},
      {"", "0", std::nullopt},
  };
  // Also where the editor was started by a program that ignores its children's ends: their
  // statuses are then lost, and a chooser that printed a folder has chosen it.
  for (const bool ignored : {false, true}) {
    struct sigaction old_action {};
    struct sigaction action {};
    action.sa_handler = ignored ? SIG_IGN : SIG_DFL;
    sigaction(SIGCHLD, &action, &old_action);
    for (const auto& c : cases) {
      if (ignored && std::string(c.status) != "0") continue;
      setenv("TAVIX_REPLY", c.reply, 1);
      setenv("TAVIX_STATUS", c.status, 1);
      EXPECT_EQ(host::run_folder_chooser(
                    {{(bin / "zenity").string(), commands[0][1], commands[0][2], commands[0][3]}}),
                c.folder)
          << std::string(c.reply).substr(0, 40) << ", status " << c.status << ", ignored "
          << ignored;
    }
    sigaction(SIGCHLD, &old_action, nullptr);
  }
  unsetenv("TAVIX_REPLY");
  unsetenv("TAVIX_STATUS");
  EXPECT_EQ(file_text(log),
            "--file-selection\n--directory\n--title=Choose; $(touch x) 'the' folder\n");
  EXPECT_FALSE(fs::exists("x") || fs::exists(bin / "x"));
  EXPECT_EQ(host::run_folder_chooser({}), std::nullopt);
  EXPECT_EQ(host::run_folder_chooser({{(dir() / "no-such-chooser").string()}}), std::nullopt);
}
// The chooser holds the pipe its answer comes through as its output alone: a helper it leaves
// running with its output elsewhere must not keep the editor waiting for the end of the answer.
TEST_F(StartFolderTest, TheChooserHoldsTheAnswersPipeOnlyAsItsOutput) {
  const fs::path count = dir() / "count";
  put_file(dir() / "chooser",
           "#!/bin/sh\nanswer=$(readlink /proc/$$/fd/1)\nn=0\nfor f in /proc/$$/fd/*; do\n"
           "  [ \"$(readlink \"$f\")\" = \"$answer\" ] && n=$((n + 1))\ndone\necho $n > '" +
               count.string() + "'\necho /chosen\n");
  chmod((dir() / "chooser").c_str(), 0755);
  EXPECT_EQ(host::run_folder_chooser({{(dir() / "chooser").string()}}), fs::path("/chosen"));
  EXPECT_EQ(file_text(count), "1\n");
}
#endif

} // namespace

namespace {

// The user's copy of a sample file stays, in whatever case the user named it: no second file
// beside it.
TEST_F(StartFolderTest, TheUsersCopyInAnotherCaseIsKept) {
  const fs::path from = dir() / "installed", to = dir() / "mine";
  put_file(from / "A1.mni", "sample");
  put_file(from / "tiles.mni", "tiles");
  put_file(to / "A1.MNI", "edited");
  ASSERT_TRUE(host::copy_missing_files(from, to));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(to))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"A1.MNI", "tiles.mni"}));
  EXPECT_EQ(file_text(to / "A1.MNI"), "edited");
}

} // namespace
