// The recovery copy of a real editor process ended by a signal: terminate, hang-up and
// interrupt write it first, with nothing lost; a kill leaves the copy of at most a second ago.
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "editor/level/recovery_file.h"
#include "host/unsaved_work.h"
#include "platform/content_hash.h"
#include "support/editor_process.h"
#include "support/editor_run.h"
#include "support/painting.h"

namespace tavix::test_support {
namespace {

namespace fs = std::filesystem;

using UnsavedWorkTest = EditorRunTest;

// Two strokes, a dump after each, then a long pause in which the signal comes. The second
// stroke comes well within a second of the first, so only the end signal can bring it to
// the copy.
const std::string STROKES = std::string(PAINT_CELL) + "dump first.json\n" +
                            "mouse 140 100 l\n" EVENT_HANDLED "mouse 140 100\n" EVENT_HANDLED
                            "dump ready.json\n" +
                            "pause 60000\n";

TEST_F(UnsavedWorkTest, AnEndSignalWritesTheCopyFirstAndAKillLeavesAnEarlierOne) {
  struct Session {
    const char* what;
    std::string script;
    const char* copy_name; // the level the copy is kept under; "" for a new level
  };
  const Session sessions[] = {
      {"the opened level", STROKES, "A1.mni"},
      {"a new level", "key n\nline 1\n" EVENT_HANDLED + STROKES, ""},
  };
  const std::vector<uint8_t> level = read_file("A1.mni");
  for (const Session& session : sessions)
    for (const int signal_number : {SIGTERM, SIGHUP, SIGINT, SIGKILL}) {
      SCOPED_TRACE(std::string(session.what) + ", " + strsignal(signal_number));
      std::ofstream(dir() / "session.txt") << session.script;
      fs::remove_all(user_dir() / "state");
      fs::remove(dir() / "ready.json");
      const pid_t child = start_editor_process(dir(), "session.txt");
      ASSERT_GE(child, 0);
      // Waits for the dump, not for a time: the session is then in its pause.
      ASSERT_TRUE(wait_for_file(dir() / "ready.json"));
      ::kill(child, signal_number);
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      // The program ends as the signal ends it, as before.
      ASSERT_TRUE(WIFSIGNALED(status)) << status;
      EXPECT_EQ(WTERMSIG(status), signal_number);

      std::ifstream in(
          recovery_copy_path(fs::weakly_canonical(dir()).u8string(), session.copy_name),
          std::ios::binary);
      const std::optional<RecoveryCopy> copy = decode_recovery_copy(
          {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
      ASSERT_TRUE(copy);
      const std::string kept =
          "\"" + platform::hash_text(platform::content_hash(copy->level)) + "\"";
      if (signal_number == SIGKILL)
        EXPECT_TRUE(kept == dump_field("first.json", "levelhash") ||
                    kept == dump_field("ready.json", "levelhash"));
      else
        EXPECT_EQ(kept, dump_field("ready.json", "levelhash")) << "nothing lost";
      EXPECT_EQ(read_file("A1.mni"), level) << "a signal never saves the level file itself";
    }
}

// The clock the window hosts give the recovery copy counts the system's steady milliseconds:
// read between two readings of the steady clock, it lies between them (give or take its tick).
TEST(UnsavedWorkClockTest, TheCoarseClockCountsSteadyMilliseconds) {
  const auto steady_ms = [] {
    return static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::steady_clock::now().time_since_epoch())
                                      .count());
  };
  for (int reading = 0; reading < 20; ++reading) {
    const long long before = steady_ms();
    const long long coarse = static_cast<long long>(host::coarse_clock_ms());
    const long long after = steady_ms();
    EXPECT_GE(coarse, before - 100) << reading;
    EXPECT_LE(coarse, after + 1) << reading;
  }
}

} // namespace
} // namespace tavix::test_support
