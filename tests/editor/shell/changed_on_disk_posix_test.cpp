// A save over a level file, or a block written into a library, that another process changed
// while the editor had it open: asked first, "y" writes, "n" writes nothing (the level stays
// unsaved).
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/file_backups.h"
#include "support/editor_process.h"
#include "support/editor_run.h"
#include "support/painting.h"

namespace tavix::test_support {
namespace {

namespace fs = std::filesystem;

using ChangedOnDiskTest = EditorRunTest;

TEST_F(ChangedOnDiskTest, AWriteOverAFileChangedByAnotherProcessAsksFirst) {
  const std::string tool = std::string(TAVIX_BINARY_DIR) + "/tools/leveltool/tavix-level";
  const std::string level_tool = "'" + tool + "' replace A1.mni --tile 1=2 -o A1.mni >/dev/null";
  const std::string appender = "printf 'other' >> LIBRARY.TVX";
  // Until the pause: the level changed (a stroke) or the library open with a brush to write.
  const std::string level_session = std::string(PAINT_CELL) +
                                    "dump ready.json\npause 60000 until go\nkey s\n" EVENT_HANDLED
                                    "line y\nwait 8\n";
  // The same, then the quit answered Y and the offered save Y.
  const std::string quit_session = std::string(PAINT_CELL) +
                                   "dump ready.json\npause 60000 until go\nkey q\n" EVENT_HANDLED
                                   "line y\nwait 8\nline y\nwait 8\n";
  const std::string library_session =
      std::string(PICK_TILE_41) +
      "key 4\n" EVENT_HANDLED "dump ready.json\npause 60000 until go\nmouse 40 40 l\n" EVENT_HANDLED
      "mouse 40 40\n" EVENT_HANDLED;
  struct Case {
    const char* what;
    const char* file;
    const std::string* session;
    const std::string* other; // the second process, while the editor pauses; none: nullptr
    const char* reply;
    const char* asked; // the text line once the write was asked for
    bool written;
    // How the text line starts after the reply (the exit screen's first line starts with the
    // title too, not with the mode).
    const char* after = "Tavix Edit 1.0      Edit Mode: Tiles";
  };
  const Case cases[] = {
      {"level changed, N", "A1.mni", &level_session, &level_tool, "n",
       "File Changed On Disk - Overwrite Y/N", false},
      {"level changed, Y", "A1.mni", &level_session, &level_tool, "y",
       "File Changed On Disk - Overwrite Y/N", true, "Level Saved - Press Any Key"},
      {"level unchanged: saved at once", "A1.mni", &level_session, nullptr, "x",
       "Level Saved - Press Any Key", true},
      {"quit, level changed, N: editing goes on", "A1.mni", &quit_session, &level_tool, "n",
       "File Changed On Disk - Overwrite Y/N", false},
      {"library changed, N", "LIBRARY.TVX", &library_session, &appender, "n",
       "File Changed On Disk - Overwrite Y/N", false, "LIBRARY"},
      {"library changed, Y", "LIBRARY.TVX", &library_session, &appender, "y",
       "File Changed On Disk - Overwrite Y/N", true, "LIBRARY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    install_sample_data();
    fs::remove_all(user_dir());
    fs::remove(dir() / "ready.json");
    fs::remove(dir() / "go");
    std::ofstream(dir() / "session.txt")
        << *c.session << "dump asked.json\nline " << c.reply << "\nwait 8\ndump end.json\n";
    const pid_t child = start_editor_process(dir(), "session.txt");
    ASSERT_GE(child, 0);
    ASSERT_TRUE(wait_for_file(dir() / "ready.json"));
    if (c.other) {
      ASSERT_EQ(std::system(("cd '" + dir().string() + "' && " + *c.other).c_str()), 0);
    }
    std::ofstream(dir() / "go"); // the editor's pause ends: the other process is done
    const std::vector<uint8_t> before = read_file(c.file);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == RAN_OUT) << status;
    EXPECT_EQ(dump_text("asked.json", 1), c.asked);
    EXPECT_EQ(read_file(c.file) == before, !c.written);
    EXPECT_EQ(dump_text("end.json", 1).substr(0, std::string(c.after).size()), c.after);
    if (c.file == std::string("A1.mni")) {
      EXPECT_EQ(dump_field("end.json", "levelsaved"), c.written ? "true" : "false");
    }
    // What the write replaced is a backup, the other process's version too.
    const std::vector<platform::Backup> backups = platform::list_backups(dir() / c.file);
    ASSERT_EQ(backups.size(), c.written ? 1u : 0u);
    if (c.written) {
      std::ifstream in(backups[0].path, std::ios::binary);
      EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()),
                before);
    }
  }
}

} // namespace
} // namespace tavix::test_support
