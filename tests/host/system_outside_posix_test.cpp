// The editor's settings as the user's settings folder keeps them: one line each, written whole,
// and read back as the user may have left them after editing one by hand.
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "host/system_outside.h"
#include "support/editor_fixture.h"

namespace {

class SystemOutsideTest : public tavix::test_support::EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    if (const char* old = ::getenv("XDG_CONFIG_HOME")) old_config_ = old;
    ::setenv("XDG_CONFIG_HOME", (dir() / "config").c_str(), 1);
  }
  void TearDown() override {
    if (old_config_)
      ::setenv("XDG_CONFIG_HOME", old_config_->c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
    EditorTest::TearDown();
  }
  std::optional<std::string> old_config_;
  host::SystemOutside outside_;
};

TEST_F(SystemOutsideTest, ASettingIsOneLineAndAHandEditedFileGivesItsFirstLine) {
  EXPECT_EQ(outside_.read_setting("test-command"), std::nullopt) << "never written";
  ASSERT_TRUE(outside_.write_setting("test-command", "dosbox -c run"));
  EXPECT_EQ(read_file("config/tavix-edit/test-command"),
            (std::vector<uint8_t>{'d', 'o', 's', 'b', 'o', 'x', ' ', '-', 'c', ' ', 'r', 'u', 'n',
                                  '\n'}));
  EXPECT_EQ(outside_.read_setting("test-command"), "dosbox -c run");
  for (const char* text : {"dosbox -c edited\r\n", "dosbox -c edited\nleft below\n"}) {
    std::ofstream(dir() / "config" / "tavix-edit" / "test-command", std::ios::binary) << text;
    EXPECT_EQ(outside_.read_setting("test-command"), "dosbox -c edited") << text;
  }
}

// The test command's program, started for real: found on PATH, given its words as they are, in
// a session of its own, reading nothing; one that cannot start says why.
TEST_F(SystemOutsideTest, AStartedProgramRunsDetachedAndOneThatCannotStartSaysWhy) {
  const std::filesystem::path report = dir() / "started.txt";
  // The shell writes its own process and session ids, its arguments and what it read.
  const platform::ProgramStart started =
      outside_.start_program({"sh", "-c",
                              "read -r line; echo \"$$ $(cut -d' ' -f6 /proc/$$/stat) [$1] "
                              "[$line]\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0\"",
                              report.string(), "two words"});
  EXPECT_EQ(started.outcome, platform::ProgramStartOutcome::Started) << started.reason;
  std::string line;
  for (int tries = 0; tries < 1000 && line.empty(); ++tries) {
    std::ifstream in(report);
    std::getline(in, line);
    if (line.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::istringstream words(line);
  long pid = 0, session = 0;
  words >> pid >> session;
  EXPECT_GT(pid, 0) << line;
  EXPECT_EQ(session, pid) << "the program leads a session of its own: " << line;
  EXPECT_NE(session, static_cast<long>(::getsid(0))) << line;
  EXPECT_NE(line.find(" [two words] []"), std::string::npos) << line;

  const std::filesystem::path plain = dir() / "plain.txt";
  std::ofstream(plain) << "not a program\n";
  ::chmod(plain.c_str(), 0644);
  const struct {
    std::vector<std::string> words;
    platform::ProgramStartOutcome outcome;
    const char* reason;
  } refused[] = {
      {{}, platform::ProgramStartOutcome::NotFound, ""},
      {{"no-such-program-anywhere"}, platform::ProgramStartOutcome::NotFound, ""},
      {{(dir() / "missing").string()}, platform::ProgramStartOutcome::NotFound, ""},
      {{(plain / "below").string()}, platform::ProgramStartOutcome::NotFound, ""},
      {{plain.string()}, platform::ProgramStartOutcome::Failed, "Permission denied"},
      {{dir().string()}, platform::ProgramStartOutcome::Failed, "Permission denied"},
  };
  for (const auto& c : refused) {
    const std::string name = c.words.empty() ? "(none)" : c.words[0];
    const platform::ProgramStart start = outside_.start_program(c.words);
    EXPECT_EQ(start.outcome, c.outcome) << name;
    EXPECT_EQ(start.reason, c.reason) << name;
  }
}

size_t thread_count() {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
    ++count;
  return count;
}

// However the editor was started (by a launcher that ignores ended children too), a program it
// started is reaped once it ends, and the wait for it ends with it: no zombie, no thread left.
TEST_F(SystemOutsideTest, AProgramThatEndsLeavesNoZombieAndNoWaitingThread) {
  for (const bool ignored : {false, true}) {
    struct sigaction old_action {};
    struct sigaction action {};
    action.sa_handler = ignored ? SIG_IGN : SIG_DFL;
    ::sigaction(SIGCHLD, &action, &old_action);
    const size_t threads_before = thread_count();
    const std::filesystem::path report = dir() / "pid.txt";
    std::filesystem::remove(report);
    const platform::ProgramStart started = outside_.start_program(
        {"sh", "-c", "echo $$ > \"$0.tmp\" && mv \"$0.tmp\" \"$0\"", report.string()});
    ASSERT_EQ(started.outcome, platform::ProgramStartOutcome::Started) << started.reason;
    long pid = 0;
    for (int tries = 0; tries < 1000 && pid == 0; ++tries) {
      std::ifstream(report) >> pid;
      if (pid == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_GT(pid, 0);
    const std::filesystem::path process = "/proc/" + std::to_string(pid);
    for (int tries = 0; tries < 1000 && std::filesystem::exists(process); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(std::filesystem::exists(process)) << "ended but not reaped; ignored " << ignored;
    for (int tries = 0; tries < 1000 && thread_count() > threads_before; ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_LE(thread_count(), threads_before) << "the wait goes on; ignored " << ignored;
    ::sigaction(SIGCHLD, &old_action, nullptr);
  }
}

} // namespace
