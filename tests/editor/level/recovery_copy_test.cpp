// The recovery copy of unsaved work, through the running editor: what leaves one, what
// removes it, and what the next opening of the level does with it.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "editor/level/recovery_copy.h"
#include "editor/level/recovery_file.h"
#include "model/globals.h"
#include "model/level_edits.h"
#include "platform/content_hash.h"
#include "platform/files.h"
#include "platform/user_folders.h"
#include "support/editor_run.h"
#include "support/painting.h"

namespace tavix::test_support {
namespace {

namespace fs = std::filesystem;

// A new level (512 by 64) made at the start, before anything else changed, and painted.
const std::string NEW_LEVEL_PAINTED = std::string("key n\nline 1\n" EVENT_HANDLED) + PAINT_CELL;

// Answers the quit question and then "Save Y/N" with `save`.
std::string quit_answering(const char* save) {
  return std::string("key q\nline y\nwait 8\nline ") + save + "\nwait 8\n";
}

class RecoveryCopyTest : public EditorRunTest {
protected:
  void SetUp() override {
    EditorRunTest::SetUp();
    keep_recovery_copies = true;
  }
  std::string folder() const { return fs::weakly_canonical(dir()).u8string(); }
  fs::path copy_path() const { return recovery_copy_path(folder(), "A1.mni"); }
  bool copy_kept() const { return fs::exists(copy_path()); }
  // The game folder's new level has its copy under no level name.
  fs::path new_level_copy_path() const { return recovery_copy_path(folder(), ""); }
  bool new_level_copy_kept() const { return fs::exists(new_level_copy_path()); }
  std::vector<uint8_t> copy_bytes(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<uint8_t> copy_bytes() const { return copy_bytes(copy_path()); }
  void write_copy(const fs::path& path, const std::vector<uint8_t>& bytes) const {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  // Steps that take the tile PAINT_CELL paints over in `level` from another cell of the first
  // view (with the right button), so that a click on the painted cell puts it back; empty when
  // no cell has it.
  static std::string take_tile_under_paint(const LevelFile& level) {
    const int width = level.header.XLENGTH;
    const uint16_t under_paint = level.map[static_cast<size_t>(10 * width + 12)];
    if (under_paint == TILE_41) return "";
    for (int row = 0; row < 58; ++row)
      for (int column = 0; column < 80; ++column)
        if ((column != 12 || row != 10) &&
            level.map[static_cast<size_t>(row * width + column)] == under_paint) {
          const std::string at =
              "mouse " + std::to_string(8 * column + 4) + " " + std::to_string(20 + 8 * row);
          return at + "\n" EVENT_HANDLED + at + " r\n" EVENT_HANDLED + at + "\n" EVENT_HANDLED;
        }
    return "";
  }
  static constexpr const char* PUT_BACK =
      "mouse 100 100 l\n" EVENT_HANDLED "mouse 100 100\n" EVENT_HANDLED;
  // At the start, "Y" to the recovery question, then the painted cell put back with `take`.
  static std::string recovered_then_put_back(const std::string& take) {
    return EDITOR_STARTED "line y\nwait 8\n" + take + PUT_BACK + "dump end.json\n";
  }
  // From a fresh user folder: `paint` leaves the copy at `copy`, then the next start recovers it
  // ("Y") and puts the painted cell of `level` back, so the map is the level's again.
  void paint_then_recover_and_put_back(const LevelFile& level, const std::string& paint,
                                       const fs::path& copy) {
    const std::string take = take_tile_under_paint(level);
    ASSERT_FALSE(take.empty()) << "fixture";
    fs::remove_all(user_dir());
    ASSERT_EQ(run(paint), RAN_OUT);
    ASSERT_TRUE(fs::exists(copy));
    ASSERT_EQ(run(recovered_then_put_back(take)), RAN_OUT);
    EXPECT_EQ(LEVELDATA, level.map) << "fixture: the cell put back";
  }
  // For the tests that call the copy's procedures themselves rather than run the editor: no
  // copy kept yet, and the editor's state that of a 512-wide level 1 of episode 1 in dir().
  void start_in_process() {
    fs::remove_all(user_dir());
    reset_globals();
    platform::files_set_directory(dir());
    TAVIX.EPISODE = 1;
    TAVIX.LEVEL = 1;
    LEVEL.XLENGTH = 512;
  }
  // The state a run leaves, as its dump at the end tells it.
  std::string end_state(const std::string& script) {
    EXPECT_EQ(run(script + "dump end.json\n"), RAN_OUT);
    return dump_field("end.json", "levelhash");
  }
};

TEST_F(RecoveryCopyTest, WhatLeavesACopyAndWhatRemovesIt) {
  struct Case {
    const char* what;
    std::string script;
    int status;
    bool kept;
    bool new_level_kept = false;
  };
  const Case cases[] = {
      {"unsaved work when the script ran out", PAINT_CELL, RAN_OUT, true},
      {"nothing changed", EDITOR_STARTED "key x\n" EVENT_HANDLED, RAN_OUT, false},
      {"the level saved",
       std::string(PAINT_CELL) + "key s\n" EVENT_HANDLED "line y\nwait 8\nkey x\n", RAN_OUT, false},
      {"quit, the changes not saved", std::string(PAINT_CELL) + quit_answering("n"), RAN_OUT,
       false},
      {"quit, the changes saved", std::string(PAINT_CELL) + quit_answering("y"), RAN_OUT, false},
      {"another level loaded, the changes not saved",
       std::string(PAINT_CELL) + "key l\nline n\nwait 8\nline 2\nwait 8\nline 1\nwait 8\n", RAN_OUT,
       false},
      {"a new level, the changes not saved",
       std::string(PAINT_CELL) + "key n\nline n\nwait 8\nline 1\nwait 8\n", RAN_OUT, false},
      {"the change undone: the level is its file again",
       std::string(PAINT_CELL) + "key u\n" EVENT_HANDLED, RAN_OUT, false},
      {"the quit question answered N: editing goes on",
       std::string(PAINT_CELL) + "key q\nline n\nwait 8\n", RAN_OUT, true},
      {"a new level painted when the script ran out", NEW_LEVEL_PAINTED, RAN_OUT, false, true},
      {"a new level made, nothing changed", "key n\nline 1\n" EVENT_HANDLED "key x\n", RAN_OUT,
       false, false},
      {"a new level saved as a numbered one",
       NEW_LEVEL_PAINTED + "key s\nline 3\nline 5\nkey x\n" EVENT_HANDLED, RAN_OUT, false, false},
      {"a new level, quit, the changes not saved", NEW_LEVEL_PAINTED + quit_answering("n"), RAN_OUT,
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    install_sample_data();
    fs::remove_all(user_dir());
    EXPECT_EQ(run(c.script), c.status);
    EXPECT_EQ(copy_kept(), c.kept);
    EXPECT_EQ(new_level_copy_kept(), c.new_level_kept);
  }
}

// A level with more actors than its file can hold has no file form, as a save would find:
// no copy is written, since it would hold no level.
TEST_F(RecoveryCopyTest, ALevelWithMoreActorsThanAFileHoldsLeavesNoCopy) {
  start_in_process();
  LEVEL.NUMBERACTORS = MAX_SAVED_ACTORS + 1;
  ACTOR.assign(size_t(MAX_SAVED_ACTORS) + 2, ACTORRECORD{1, 4, 4});
  LEVELSAVED = FALSE;
  write_recovery_copy_now();
  EXPECT_FALSE(copy_kept());
  reset_globals();
}

// The hosts look at the level at every poll: a copy is written at the first look with unsaved
// changes, then at most once a second with the changes made since, and removed at the first
// look that finds the level back at its saved state. Work changed again after that has a copy
// again, also when it is what the removed copy held.
TEST_F(RecoveryCopyTest, TheKeptCopyFollowsTheLevelAtMostOnceASecond) {
  start_in_process();
  ACTOR.assign(1, ACTORRECORD{});
  mark_level_saved();
  const auto change = [](size_t cell, uint16_t value) {
    LEVELDATA[cell] = value;
    refresh_saved_mark();
  };
  const auto kept_level = [&]() -> std::vector<uint8_t> {
    const std::optional<RecoveryCopy> copy = decode_recovery_copy(copy_bytes());
    return copy ? copy->level : std::vector<uint8_t>{};
  };

  keep_recovery_copy(50'000);
  EXPECT_FALSE(copy_kept()) << "nothing unsaved";
  change(5, 8);
  keep_recovery_copy(50'010);
  const std::vector<uint8_t> first = open_level_bytes();
  EXPECT_EQ(kept_level(), first) << "the first look with changes";
  change(6, 16);
  keep_recovery_copy(51'009);
  EXPECT_EQ(kept_level(), first) << "within the second";
  keep_recovery_copy(51'010);
  EXPECT_EQ(kept_level(), open_level_bytes()) << "a second after the last look";
  // Nothing changed since: not written again (the stand-in stays).
  const std::vector<uint8_t> kept = copy_bytes();
  write_copy(copy_path(), {9, 9, 9});
  keep_recovery_copy(52'010);
  write_recovery_copy_now();
  EXPECT_EQ(copy_bytes(), (std::vector<uint8_t>{9, 9, 9}));
  write_copy(copy_path(), kept);

  change(5, 0);
  change(6, 0);
  ASSERT_EQ(LEVELSAVED, TRUE);
  keep_recovery_copy(53'010);
  EXPECT_FALSE(copy_kept()) << "back at the saved state";
  change(5, 8);
  change(6, 16);
  keep_recovery_copy(54'010);
  EXPECT_EQ(kept_level(), open_level_bytes()) << "the same changes made again";

  // Back at the saved state again, a copy another session keeps under the same name stays.
  change(5, 0);
  change(6, 0);
  keep_recovery_copy(55'010);
  ASSERT_FALSE(copy_kept());
  write_copy(copy_path(), {1, 2, 3});
  keep_recovery_copy(56'010);
  write_recovery_copy_now();
  EXPECT_TRUE(copy_kept()) << "nothing of this session to remove";

  // Dropped (as a save or changes let go drop it): the copy goes, and so does the looking.
  fs::remove(copy_path());
  change(5, 8);
  keep_recovery_copy(60'000);
  ASSERT_TRUE(copy_kept());
  drop_recovery_copy();
  EXPECT_FALSE(copy_kept());
  write_copy(copy_path(), {1, 2, 3});
  mark_level_saved();
  keep_recovery_copy(61'000);
  write_recovery_copy_now();
  EXPECT_TRUE(copy_kept()) << "another session's copy after the save";
  reset_globals();
}

// Recovered work brought back by hand to what the file holds has nothing left to recover:
// its copy goes, as after an undo.
TEST_F(RecoveryCopyTest, RecoveredWorkPutBackAsTheFileHoldsItLeavesNoCopy) {
  ASSERT_NO_FATAL_FAILURE(
      paint_then_recover_and_put_back(level_file("A1.mni"), PAINT_CELL, copy_path()));
  EXPECT_EQ(dump_field("end.json", "levelsaved"), "true");
  EXPECT_FALSE(copy_kept());

  // The same, right after the changes of another level were let go at the load (well within
  // the second between two looks at the level): the copy that goes is the recovered one's.
  const LevelFile second = level_file("B1.mni");
  const std::string take_second = take_tile_under_paint(second);
  ASSERT_FALSE(take_second.empty()) << "fixture";
  const fs::path second_copy = recovery_copy_path(folder(), "B1.mni");
  ASSERT_EQ(run(EDITOR_STARTED "key l\nline 2\nwait 8\nline 1\nwait 8\n" + std::string(PAINT_CELL)),
            RAN_OUT);
  ASSERT_TRUE(fs::exists(second_copy));
  ASSERT_EQ(
      run(std::string(PAINT_CELL) + "key l\nline n\nline 2\nline 1\nwait 8\nline y\nwait 8\n" +
          take_second + PUT_BACK + "dump end.json\n"),
      RAN_OUT);
  EXPECT_EQ(LEVELDATA, second.map) << "fixture: the cell put back";
  EXPECT_EQ(dump_field("end.json", "levelsaved"), "true");
  EXPECT_FALSE(fs::exists(second_copy));
  EXPECT_FALSE(copy_kept());
}

TEST_F(RecoveryCopyTest, TheCopyHoldsWhatASaveWouldWriteWithItsFolderAndLevel) {
  const auto wall_ms = [] {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  };
  const int64_t started = wall_ms();
  const std::string painted = end_state(PAINT_CELL);
  const int64_t ended = wall_ms();
  const std::optional<RecoveryCopy> copy = decode_recovery_copy(copy_bytes());
  ASSERT_TRUE(copy);
  EXPECT_GE(copy->time_ms, started) << "when it was written, in milliseconds since 1970";
  EXPECT_LE(copy->time_ms, ended);
  EXPECT_EQ(copy->folder, folder());
  EXPECT_EQ(copy->name, "A1.mni");
  EXPECT_EQ("\"" + platform::hash_text(platform::content_hash(copy->level)) + "\"", painted);
  const std::vector<uint8_t> file = read_file("A1.mni");
  EXPECT_EQ(copy->base_size, file.size());
  EXPECT_EQ(copy->base_hash, platform::content_hash(file));
  // Never in the game folder.
  EXPECT_NE(copy_path().parent_path().u8string().find(user_dir().u8string()), std::string::npos);
  for (const auto& entry : fs::directory_iterator(dir()))
    EXPECT_EQ(entry.path().extension().u8string().find("recovery"), std::string::npos)
        << entry.path();
}

TEST_F(RecoveryCopyTest, OpeningTheLevelAgainAsksAndYRecoversItAsUnsavedWork) {
  const std::vector<uint8_t> file = read_file("A1.mni");
  const std::string painted = end_state(PAINT_CELL);
  struct Case {
    const char* what;
    std::function<void()> before; // what happens to the files between the runs
    const char* question;         // "" when nothing is asked
    const char* reply;
    bool recovered;     // opened as unsaved work, the copy kept
    bool shows_painted; // the level shown is the painted one
  };
  const Case cases[] = {
      {"Y", [] {}, "Recover Unsaved Changes Y/N", "y", true, true},
      {"N", [] {}, "Recover Unsaved Changes Y/N", "n", false, false},
      {"the file saved elsewhere since: still asked, and told",
       [&] {
         std::vector<uint8_t> other = file;
         other[100] ^= 1;
         write_file("A1.mni", other);
       },
       "Recover Unsaved Changes - Older Than File Y/N", "y", true, true},
      {"the file holds the copy's level already: nothing to ask",
       [&] { write_file("A1.mni", read_file("saved.mni")); }, "", "", false, true},
  };
  // The painted level, as a save writes it, for the last case.
  fs::remove_all(user_dir());
  ASSERT_EQ(run(std::string(PAINT_CELL) + "key s\n" EVENT_HANDLED "line y\nwait 8\nkey x\n"),
            RAN_OUT);
  fs::copy_file(dir() / "A1.mni", dir() / "saved.mni");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_file("A1.mni", file);
    fs::remove_all(user_dir());
    ASSERT_EQ(end_state(PAINT_CELL), painted);
    c.before();
    const std::vector<uint8_t> on_disk = read_file("A1.mni");
    ASSERT_EQ(
        run(EDITOR_STARTED "dump asked.json\n" + std::string(*c.reply ? "line " : "") + c.reply +
            "\nwait 8\n"
            "dump end.json\n"),
        RAN_OUT);
    const std::string asked = dump_text("asked.json", 1);
    EXPECT_EQ(*c.question ? asked : asked.substr(0, 7), *c.question ? c.question : "       ");
    EXPECT_EQ(dump_field("end.json", "levelhash") == painted, c.shows_painted);
    if (*c.question) {
      EXPECT_EQ(dump_text("end.json", 1).substr(0, 36), "Tavix Edit 1.0      Edit Mode: Tiles")
          << "the question gone from the text line";
    }
    EXPECT_EQ(dump_field("end.json", "levelsaved"), c.recovered ? "false" : "true");
    // Y keeps the copy (the work is still unsaved); N and a copy with nothing new remove it.
    EXPECT_EQ(copy_kept(), c.recovered);
    EXPECT_EQ(read_file("A1.mni"), on_disk) << "recovering never writes the level file";
  }
}

// The level's file gone since the copy was kept, or no file any more (a folder under its
// name): after "File Not Found" the copy is offered as plain unsaved changes (no file is newer
// than it), and "Y" opens it.
TEST_F(RecoveryCopyTest, ACopyOfALevelWhoseFileIsGoneIsStillOffered) {
  for (const bool folder_instead : {false, true}) {
    SCOPED_TRACE(folder_instead ? "a folder instead" : "gone");
    install_sample_data();
    fs::remove_all(user_dir());
    const std::string painted = end_state(PAINT_CELL);
    ASSERT_TRUE(copy_kept());
    fs::remove(dir() / "A1.mni");
    if (folder_instead) fs::create_directory(dir() / "A1.mni");
    ASSERT_EQ(run(EDITOR_STARTED "key x\nwait 8\ndump asked.json\nline y\nwait 8\ndump end.json\n"),
              RAN_OUT);
    EXPECT_EQ(dump_text("asked.json", 1), "Recover Unsaved Changes Y/N");
    EXPECT_EQ(dump_field("end.json", "levelhash"), painted);
    EXPECT_EQ(dump_field("end.json", "levelsaved"), "false");
    EXPECT_EQ(fs::is_directory(dir() / "A1.mni"), folder_instead) << "recovering writes no file";
    fs::remove(dir() / "A1.mni");
  }
}

// Both the opened level and the game folder's new level have copies: the opened level's is
// asked for first; recovered, it is the work now open, and the new level's copy waits for a
// later start, unasked and kept.
TEST_F(RecoveryCopyTest, TheOpenedLevelsCopyComesBeforeTheNewLevels) {
  fs::remove_all(user_dir());
  const std::string painted = end_state(PAINT_CELL);
  const std::vector<uint8_t> level_copy = copy_bytes();
  fs::remove(copy_path());
  ASSERT_EQ(run(NEW_LEVEL_PAINTED), RAN_OUT);
  write_copy(copy_path(), level_copy);
  ASSERT_TRUE(new_level_copy_kept());
  ASSERT_EQ(run(EDITOR_STARTED "dump asked.json\nline y\nwait 8\ndump end.json\n"), RAN_OUT);
  EXPECT_EQ(dump_text("asked.json", 1), "Recover Unsaved Changes Y/N");
  EXPECT_EQ(dump_text("end.json", 1).find("Recover"), std::string::npos) << "asked once";
  EXPECT_EQ(dump_field("end.json", "levelhash"), painted);
  EXPECT_EQ(dump_field("end.json", "level"), "1");
  EXPECT_TRUE(new_level_copy_kept());
}

// A copy that cannot be kept (something else stands where the copies' folder would be) is
// told on stderr, once for each try; editing goes on.
TEST_F(RecoveryCopyTest, ACopyThatCannotBeKeptIsTold) {
  fs::remove_all(user_dir());
  fs::create_directories(recovery_folder().parent_path());
  std::ofstream(recovery_folder()) << "in the way";
  testing::internal::CaptureStderr();
  ASSERT_EQ(run(PAINT_CELL), RAN_OUT);
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string told = "cannot keep a recovery copy in " + copy_path().u8string() + ": ";
  size_t times = 0;
  for (size_t at = err.find(told); at != std::string::npos; at = err.find(told, at + 1)) ++times;
  // At the first look after the change, and again as the run ends: no copy was kept.
  EXPECT_GE(times, 2u) << err;
  EXPECT_EQ(LEVELSAVED, FALSE);
}

// Changes let go at the quit leave no copy, also those of a level loaded and changed within
// the second after the last look at the one before (no look has kept them yet).
TEST_F(RecoveryCopyTest, ChangesLetGoRightAfterALoadLeaveNoCopy) {
  fs::remove_all(user_dir());
  const fs::path second_copy = recovery_copy_path(folder(), "B1.mni");
  ASSERT_EQ(run(std::string(PAINT_CELL) + "key l\nline n\nline 2\nline 1\nwait 8\n" + PAINT_CELL +
                quit_answering("n")),
            RAN_OUT);
  EXPECT_EQ(TAVIX.EPISODE, 2) << "fixture: the second level open at the quit";
  EXPECT_FALSE(fs::exists(second_copy));
  EXPECT_FALSE(copy_kept());
  // A stroke after the copy was last written, within the same second, let go as well.
  ASSERT_EQ(
      run(std::string(PAINT_CELL) +
          "mouse 200 176 l\n" EVENT_HANDLED "mouse 200 176\n" EVENT_HANDLED + quit_answering("n")),
      RAN_OUT);
  EXPECT_FALSE(copy_kept());
}

TEST_F(RecoveryCopyTest, AtTheStartANewLevelsCopyIsAskedForAndYRestoresIt) {
  const std::vector<uint8_t> file = read_file("A1.mni");
  const std::string opened = end_state("");
  struct Case {
    const char* reply;
    bool recovered;
  };
  for (const Case c : {Case{"y", true}, Case{"n", false}}) {
    SCOPED_TRACE(c.reply);
    fs::remove_all(user_dir());
    const std::string painted = end_state(NEW_LEVEL_PAINTED);
    ASSERT_NE(painted, opened);
    const std::optional<RecoveryCopy> copy =
        decode_recovery_copy(copy_bytes(new_level_copy_path()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name, "");
    EXPECT_EQ(copy->base_size, NO_BASE_FILE);
    EXPECT_EQ(copy->base_hash, 0u) << "no file, no hash";
    ASSERT_EQ(run(EDITOR_STARTED "dump asked.json\nline " + std::string(c.reply) +
                  "\nwait 8\ndump end.json\n"),
              RAN_OUT);
    EXPECT_EQ(dump_text("asked.json", 1), "Recover Unsaved New Level Y/N");
    EXPECT_EQ(dump_field("end.json", "levelhash"), c.recovered ? painted : opened);
    EXPECT_EQ(dump_field("end.json", "level"), c.recovered ? "0" : "1");
    EXPECT_EQ(dump_field("end.json", "levelsaved"), c.recovered ? "false" : "true");
    EXPECT_EQ(new_level_copy_kept(), c.recovered);
    EXPECT_EQ(LEVELPOSITION.X, 0) << "the view at the level's top-left";
    EXPECT_EQ(LEVELPOSITION.Y, 0);
    expect_view_is_current();
    EXPECT_EQ(read_file("A1.mni"), file) << "recovering never writes a level file";
  }
  // Recovered, it is saved through save as: the file holds exactly that level, and the copy goes.
  const std::string painted = end_state(NEW_LEVEL_PAINTED);
  ASSERT_EQ(run(EDITOR_STARTED "line y\nwait 8\nkey s\nline 3\nline 5\nkey x\n" EVENT_HANDLED
                               "dump end.json\n"),
            RAN_OUT);
  EXPECT_EQ(dump_field("end.json", "levelsaved"), "true");
  EXPECT_EQ("\"" + platform::hash_text(platform::content_hash(read_file("C5.mni"))) + "\"",
            painted);
  EXPECT_FALSE(new_level_copy_kept());
}

// A recovered new level has no file: nothing is its saved state, not even the opened level
// whose bytes it comes to hold again.
TEST_F(RecoveryCopyTest, ARecoveredNewLevelStaysUnsavedWhateverItHolds) {
  // The first level is a blank new level, as "N" makes it.
  ASSERT_EQ(run("key n\nline 1\n" EVENT_HANDLED "key s\nline 1\nline 1\nkey x\n" EVENT_HANDLED),
            RAN_OUT);
  const LevelFile blank = level_file("A1.mni");
  ASSERT_EQ(blank.header.XLENGTH, 512) << "fixture";
  ASSERT_NO_FATAL_FAILURE(
      paint_then_recover_and_put_back(blank, NEW_LEVEL_PAINTED, new_level_copy_path()));
  EXPECT_EQ(dump_field("end.json", "level"), "0");
  EXPECT_EQ(dump_field("end.json", "levelsaved"), "false");
  EXPECT_TRUE(new_level_copy_kept());
}

// A save writes the level's file: a copy some earlier session kept for that file, older than
// what is now in it, goes as well, and opening the file later asks nothing.
TEST_F(RecoveryCopyTest, ASaveAsRemovesAnOldCopyOfTheFileItWrites) {
  fs::remove_all(user_dir());
  RecoveryCopy stale;
  stale.folder = folder();
  stale.name = "C5.mni";
  stale.level = read_file("A1.mni");
  const fs::path stale_path = recovery_copy_path(folder(), "C5.mni");
  write_copy(stale_path, encode_recovery_copy(stale));
  ASSERT_EQ(run(NEW_LEVEL_PAINTED + "key s\nline 3\nline 5\nkey x\n" EVENT_HANDLED), RAN_OUT);
  ASSERT_TRUE(file_exists("C5.mni"));
  EXPECT_FALSE(fs::exists(stale_path));
  EXPECT_FALSE(new_level_copy_kept());
  ASSERT_EQ(run(EDITOR_STARTED "key l\nline 3\nline 5\nwait 8\ndump end.json\n"), RAN_OUT);
  EXPECT_EQ(dump_text("end.json", 1).find("Recover"), std::string::npos) << "nothing asked";
}

// A copy cut short anywhere is refused, also when it was sealed again with the hash of what
// is left (a writer that stopped half way and closed the file): no field is read past its end.
TEST(RecoveryFile, ACopyCutShortAndSealedAgainIsRefused) {
  RecoveryCopy copy;
  copy.folder = "/games/tavix";
  copy.name = "A1.mni";
  copy.base_size = 6 + 2 * 4;
  copy.level = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  const std::vector<uint8_t> whole = encode_recovery_copy(copy);
  // Exactly as long as its bytes, so that the sanitizer build sees a read past the end.
  const auto sealed = [](std::vector<uint8_t> body) {
    uint64_t hash = platform::content_hash(body);
    for (int i = 0; i < 8; ++i, hash >>= 8) body.push_back(static_cast<uint8_t>(hash));
    return std::vector<uint8_t>(body.begin(), body.end());
  };
  const std::vector<uint8_t> body(whole.begin(), whole.end() - 8);
  ASSERT_EQ(sealed(body), whole) << "fixture: the seal is the last 8 bytes";
  ASSERT_TRUE(decode_recovery_copy(whole));
  for (size_t cut = 0; cut < body.size(); ++cut)
    EXPECT_FALSE(
        decode_recovery_copy(sealed({body.begin(), body.begin() + static_cast<long>(cut)})))
        << cut;
}

// A part of the copy (the folder, the name, the level) up to 1 MiB long is read back; a longer
// one is damage.
TEST(RecoveryFile, APartOfUpTo1MiBIsReadBack) {
  RecoveryCopy copy;
  copy.folder = "/games/tavix";
  for (const size_t length : {size_t{1} << 20, (size_t{1} << 20) + 1}) {
    SCOPED_TRACE(length);
    copy.level.assign(length, 7);
    const std::optional<RecoveryCopy> read = decode_recovery_copy(encode_recovery_copy(copy));
    EXPECT_EQ(read.has_value(), length == size_t{1} << 20);
    if (read) {
      EXPECT_EQ(read->level, copy.level);
    }
  }
}

// A new level's save as that failed leaves its work under the chosen level's name (the next
// "S" retries there): the copy moves to that name, and records no file as its base, the
// first level's file being no file of that level, so that opened once the file exists the
// file is told as the newer.
TEST_F(RecoveryCopyTest, AFailedSaveAsMovesTheCopyToTheChosenLevel) {
  fs::remove_all(user_dir());
  fs::create_directory(dir() / "C5.mni"); // nothing can be saved under that name
  testing::internal::CaptureStderr();     // the save's reason
  ASSERT_EQ(run(NEW_LEVEL_PAINTED + "key s\nline 3\nline 5\n" EVENT_HANDLED "dump end.json\n"),
            RAN_OUT);
  testing::internal::GetCapturedStderr();
  ASSERT_EQ(dump_text("end.json", 1), "Save Failed - Press Any Key") << "fixture";
  EXPECT_FALSE(new_level_copy_kept());
  const std::optional<RecoveryCopy> copy =
      decode_recovery_copy(copy_bytes(recovery_copy_path(folder(), "C5.mni")));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->name, "C5.mni");
  EXPECT_EQ(copy->base_size, NO_BASE_FILE);
}

TEST_F(RecoveryCopyTest, ADamagedOrForeignCopyIsSetAsideNeverOpened) {
  const std::string painted = end_state(PAINT_CELL);
  const std::vector<uint8_t> good = copy_bytes();
  RecoveryCopy foreign = *decode_recovery_copy(good);
  foreign.folder = "/elsewhere";
  RecoveryCopy other_level = *decode_recovery_copy(good);
  other_level.name = "B1.mni";
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* line;
    bool new_level = false; // kept as the game folder's new level's copy
  };
  std::vector<uint8_t> flipped = good;
  flipped[good.size() / 2] ^= 0x10;
  const Case cases[] = {
      {"a byte changed", flipped, "that is damaged"},
      {"cut short", std::vector<uint8_t>(good.begin(), good.begin() + 40), "that is damaged"},
      {"not a copy at all", std::vector<uint8_t>(500, 'x'), "that is damaged"},
      {"of another folder", encode_recovery_copy(foreign), "of another folder or level"},
      {"of another level", encode_recovery_copy(other_level), "of another folder or level"},
      {"a new level's, a byte changed", flipped, "that is damaged", true},
      {"a new level's, of a named level", good, "of another folder or level", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path path = c.new_level ? new_level_copy_path() : copy_path();
    write_copy(path, c.bytes);
    testing::internal::CaptureStderr();
    ASSERT_EQ(run(EDITOR_STARTED "dump end.json\n"), RAN_OUT);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(std::string("a recovery copy ") + c.line + " was set aside"),
              std::string::npos)
        << err;
    EXPECT_EQ(dump_text("end.json", 1).find("Recover"), std::string::npos) << "nothing asked";
    EXPECT_EQ(dump_field("end.json", "levelsaved"), "true");
    EXPECT_FALSE(fs::exists(path));
    fs::path aside = path;
    aside += ".set-aside";
    EXPECT_EQ(std::ifstream(aside, std::ios::binary).get(), c.bytes[0]) << "kept aside as it was";
  }
}

} // namespace
} // namespace tavix::test_support
