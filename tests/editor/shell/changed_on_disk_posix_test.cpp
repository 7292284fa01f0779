// A save over a level file another process changed while the editor had it open: asked
// first, "y" overwrites, "n" writes nothing and keeps the level unsaved.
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

TEST_F(ChangedOnDiskTest, ASaveOverAFileChangedByAnotherProcessAsksFirst) {
  const std::string tool = std::string(TAVIX_BINARY_DIR) + "/tools/leveltool/tavix-level";
  struct Case {
    const char* what;
    bool changed; // the level tool rewrites the file while the editor pauses
    const char* reply;
    const char* asked; // the text line after "Save Y/N" is answered
    bool overwritten;
  };
  const Case cases[] = {
      {"changed, N", true, "n", "File Changed On Disk - Overwrite Y/N", false},
      {"changed, Y", true, "y", "File Changed On Disk - Overwrite Y/N", true},
      {"unchanged: saved at once", false, "x", "Level Saved - Press Any Key", true},
  };
  const std::vector<uint8_t> original = read_file("A1.mni");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_file("A1.mni", original);
    fs::remove_all(user_dir());
    fs::remove(dir() / "ready.json");
    std::ofstream(dir() / "session.txt")
        << PAINT_CELL << "dump ready.json\npause 3000\nkey s\n" EVENT_HANDLED "line y\nwait 8\ndump asked.json\nline "
        << c.reply << "\nwait 8\ndump end.json\n";
    const pid_t child = start_editor_process(dir(), "session.txt");
    ASSERT_GE(child, 0);
    ASSERT_TRUE(wait_for_file(dir() / "ready.json"));
    if (c.changed) {
      const std::string command = "cd '" + dir().string() + "' && '" + tool + "' replace A1.mni --tile 1=2 -o A1.mni >/dev/null";
      ASSERT_EQ(std::system(command.c_str()), 0);
    }
    const std::vector<uint8_t> before_save = read_file("A1.mni");
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == RAN_OUT) << status;
    EXPECT_EQ(dump_text("asked.json", 1), c.asked);
    EXPECT_EQ(read_file("A1.mni") == before_save, !c.overwritten);
    EXPECT_EQ(dump_field("end.json", "levelsaved"), c.overwritten ? "true" : "false");
    // What the save replaced is a backup, the other process's version too.
    const std::vector<platform::Backup> backups = platform::list_backups(dir() / "A1.mni");
    ASSERT_EQ(backups.size(), c.overwritten ? 1u : 0u);
    if (c.overwritten) {
      std::ifstream in(backups[0].path, std::ios::binary);
      EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), before_save);
    }
  }
}

} // namespace
} // namespace tavix::test_support
