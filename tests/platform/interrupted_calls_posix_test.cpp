// System calls as a busy system may answer them: interrupted by a signal (EINTR), reading or
// writing less than asked, a flush the disk refuses. This program stands in for the C
// library's calls, passing each on unless a test has planned an answer for it.
// Declared plainly, not as the hardened build's inline wrappers, so that they can be defined here.
#undef _FORTIFY_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/editor_fixture.h"

namespace {

enum Call { OPEN, PREAD, PWRITE, FLOCK, FSYNC, CALLS };

// The next `times` calls after `skip` fail with `error`, or, with error 0, move one byte only.
struct Plan {
  int skip = 0;
  int times = 0;
  int error = 0;
};
Plan plans[CALLS];

// Whether this call is planned; sets errno to the planned error if it is one.
bool planned(Call call, bool& one_byte) {
  Plan& plan = plans[call];
  one_byte = false;
  if (plan.times == 0) return false;
  if (plan.skip > 0) {
    --plan.skip;
    return false;
  }
  --plan.times;
  if (plan.error == 0) {
    one_byte = true;
    return false;
  }
  errno = plan.error;
  return true;
}

template <typename Function> Function real(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Called with each path opened, before it is: to change what is under it meanwhile.
std::function<void(const char*)> before_open;

// Called before each read: to change the file meanwhile.
std::function<void()> before_read;

// Set to look, at each write, whether another open of the file written could lock it.
bool look_at_locks = false;
std::vector<bool> lockable_while_written;

void note_whether_lockable(int fd) {
  static const auto real_open = real<int (*)(const char*, int, ...)>("open");
  static const auto real_flock = real<int (*)(int, int)>("flock");
  const int other = real_open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDONLY);
  lockable_while_written.push_back(real_flock(other, LOCK_EX | LOCK_NB) == 0);
  ::close(other);
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list arguments;
    va_start(arguments, flags);
    mode = static_cast<mode_t>(va_arg(arguments, int));
    va_end(arguments);
  }
  if (before_open) before_open(path);
  bool one_byte;
  if (planned(OPEN, one_byte)) return -1;
  static const auto next = real<int (*)(const char*, int, ...)>("open");
  return next(path, flags, mode);
}

ssize_t pread(int fd, void* data, size_t count, off_t offset) {
  if (before_read) before_read();
  bool one_byte;
  if (planned(PREAD, one_byte)) return -1;
  static const auto next = real<ssize_t (*)(int, void*, size_t, off_t)>("pread");
  return next(fd, data, one_byte ? std::min<size_t>(count, 1) : count, offset);
}

// The checked form a hardened build calls where it knows the buffer's size.
ssize_t __pread_chk(int fd, void* data, size_t count, off_t offset, size_t) {
  return pread(fd, data, count, offset);
}

ssize_t pwrite(int fd, const void* data, size_t count, off_t offset) {
  bool one_byte;
  if (planned(PWRITE, one_byte)) return -1;
  if (look_at_locks) note_whether_lockable(fd);
  static const auto next = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  return next(fd, data, one_byte ? std::min<size_t>(count, 1) : count, offset);
}

int flock(int fd, int operation) {
  bool one_byte;
  if (planned(FLOCK, one_byte)) return -1;
  static const auto next = real<int (*)(int, int)>("flock");
  return next(fd, operation);
}

int fsync(int fd) {
  bool one_byte;
  if (planned(FSYNC, one_byte)) return -1;
  static const auto next = real<int (*)(int)>("fsync");
  return next(fd);
}

} // extern "C"

namespace tavix::test_support {
namespace {

using namespace platform;

class InterruptedCallsTest : public EditorTest {
protected:
  void TearDown() override {
    for (Plan& plan : plans) plan = Plan{};
    look_at_locks = false;
    before_open = nullptr;
    before_read = nullptr;
    EditorTest::TearDown();
  }

  static void plan(Call call, int times, int error, int skip = 0) {
    plans[call] = Plan{skip, times, error};
  }
  static bool all_taken() {
    return std::all_of(std::begin(plans), std::end(plans),
                       [](const Plan& plan) { return plan.times == 0; });
  }
};

// File #1, a whole read, a save and a batch, each with its calls interrupted or cut short
// again and again: each still does its whole work.
TEST_F(InterruptedCallsTest, InterruptedAndShortCallsAreMadeAgainUntilTheWorkIsDone) {
  const std::vector<uint8_t> level = {1, 2, 3, 4, 5, 6};
  for (const int error : {EINTR, 0}) {
    SCOPED_TRACE(error == EINTR ? "interrupted" : "one byte at a time");
    const auto plan_all = [&] {
      if (error != 0) plan(OPEN, 3, error);
      if (error != 0) plan(FLOCK, 3, error);
      plan(PREAD, 3, error);
      plan(PWRITE, 3, error);
    };
    write_file("A1.mni", level);
    plan_all();
    ASSERT_TRUE(file_open("A1.mni"));
    uint8_t block[6] = {};
    file_read_block(block, 6);
    EXPECT_EQ(std::vector<uint8_t>(block, block + 6), level);
    file_seek(0);
    const uint8_t written[4] = {9, 8, 7, 6};
    EXPECT_TRUE(file_write_block(written, 4));
    file_close();
    EXPECT_EQ(read_file("A1.mni"), (std::vector<uint8_t>{9, 8, 7, 6, 5, 6}));

    plan_all();
    const FileRead read = file_read_regular(dir() / "A1.mni", 100);
    EXPECT_EQ(read.failure, "");
    EXPECT_EQ(read.bytes, (std::vector<uint8_t>{9, 8, 7, 6, 5, 6}));

    plan_all();
    std::string reason;
    EXPECT_TRUE(file_replace_whole(dir() / "A1.mni", level, &reason)) << reason;
    EXPECT_EQ(read_file("A1.mni"), level);

    plan_all();
    EXPECT_TRUE(
        files_replace_whole({{dir() / "B1.mni", {5, 5}}, {dir() / "A1.mni", {6, 6}}}, &reason))
        << reason;
    EXPECT_EQ(read_file("A1.mni"), (std::vector<uint8_t>{6, 6}));
    EXPECT_EQ(read_file("B1.mni"), (std::vector<uint8_t>{5, 5}));
    plans[OPEN] = plans[FLOCK] = plans[PREAD] = plans[PWRITE] = Plan{};
    EXPECT_EQ(names(), (std::set<std::string>{"A1.mni", "B1.mni"}));
  }
}

// A read that fails part way is a failure with nothing read, never the file's start alone.
TEST_F(InterruptedCallsTest, AReadFailingPartWayGivesNoBytes) {
  write_file("A1.mni", std::vector<uint8_t>(100, 7));
  plan(PREAD, 1, EIO, 1);
  const FileRead read = file_read_regular(dir() / "A1.mni", 1000);
  EXPECT_TRUE(all_taken());
  EXPECT_EQ(read.failure, std::strerror(EIO));
  EXPECT_TRUE(read.bytes.empty());
}

// A file that another program replaces by a FIFO between the look at it and its opening: the
// open neither waits for a writer nor keeps the FIFO, and the read says it is no regular file.
TEST_F(InterruptedCallsTest, AFileTurnedIntoAFifoJustBeforeItsOpeningIsRefusedAtOnce) {
  const std::string level = (dir() / "A1.mni").string();
  before_open = [&level](const char* path) {
    if (path != level) return;
    ::unlink(path);
    ::mkfifo(path, 0600);
  };
  std::set<std::string> open_before;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    open_before.insert(entry.path().filename().string());
  for (const Links links : {Links::FOLLOW, Links::REFUSE}) {
    std::filesystem::remove(level); // the FIFO before: a write to it would wait for a reader
    write_file("A1.mni", {1, 2});
    const FileRead read = file_read_regular(level, 10, links);
    EXPECT_EQ(read.failure, "not a regular file");
    EXPECT_TRUE(read.bytes.empty());
  }
  std::filesystem::remove(level);
  write_file("A1.mni", {1, 2});
  EXPECT_FALSE(file_open("A1.mni"));
  EXPECT_FALSE(file_is_open());
  std::set<std::string> open_after;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    open_after.insert(entry.path().filename().string());
  EXPECT_EQ(open_after, open_before);
}

// A file that grows while it is read (a log another program writes): read on to its new end,
// never past the limit asked for.
TEST_F(InterruptedCallsTest, AFileGrowingWhileItIsReadIsReadToItsNewEndUpToTheLimit) {
  const struct {
    size_t size, grown_by;
    uint64_t limit;
    size_t read;
  } cases[] = {{10, 20, 100, 30}, {10, 20, 10, 10}, {10, 20, 25, 25}, {0, 5, 100, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " bytes growing by " + std::to_string(c.grown_by) +
                 ", at most " + std::to_string(c.limit));
    std::vector<uint8_t> whole(c.size + c.grown_by);
    for (size_t i = 0; i < whole.size(); ++i) whole[i] = static_cast<uint8_t>(i + 1);
    write_file("A1.mni", std::vector<uint8_t>(whole.begin(), whole.begin() + c.size));
    bool grown = false;
    before_read = [&] {
      if (grown) return;
      grown = true;
      std::ofstream(dir() / "A1.mni", std::ios::binary | std::ios::app)
          .write(reinterpret_cast<const char*>(whole.data() + c.size),
                 static_cast<std::streamsize>(c.grown_by));
    };
    const FileRead read = file_read_regular(dir() / "A1.mni", c.limit);
    before_read = nullptr;
    EXPECT_EQ(read.failure, "");
    EXPECT_EQ(read.size, c.size) << "the size when it was looked at";
    EXPECT_EQ(read.bytes, std::vector<uint8_t>(whole.begin(), whole.begin() + c.read));
  }
}

// A save's temporary file is locked while it is written, so that another save's clean-up of
// leftovers leaves it be, also when the lock had to be asked for again.
TEST_F(InterruptedCallsTest, ASavesTemporaryFileIsLockedWhileItIsWritten) {
  for (const int interrupts : {0, 2}) {
    SCOPED_TRACE(interrupts);
    plan(FLOCK, interrupts, EINTR);
    look_at_locks = true;
    lockable_while_written.clear();
    std::string reason;
    const bool saved = file_replace_whole(dir() / "A1.mni", {1, 2}, &reason);
    look_at_locks = false;
    EXPECT_TRUE(saved) << reason;
    EXPECT_TRUE(all_taken());
    EXPECT_EQ(lockable_while_written, std::vector<bool>{false});
  }
}

// A file the disk will not flush is not saved: the save says why, and for a batch which file,
// and the old files stay as they were with nothing beside them.
TEST_F(InterruptedCallsTest, AFlushTheDiskRefusesFailsTheSaveAndSaysWhy) {
  write_file("A1.mni", {1});
  write_file("B1.mni", {2});
  plan(FSYNC, 1, EIO);
  std::string reason;
  EXPECT_FALSE(file_replace_whole(dir() / "A1.mni", {7}, &reason));
  EXPECT_EQ(reason, std::strerror(EIO));
  EXPECT_EQ(read_file("A1.mni"), std::vector<uint8_t>{1});

  plan(FSYNC, 1, EIO, 1); // the second file's flush
  EXPECT_FALSE(files_replace_whole({{dir() / "A1.mni", {7}}, {dir() / "B1.mni", {8}}}, &reason));
  EXPECT_EQ(reason, (dir() / "B1.mni").string() + ": " + std::strerror(EIO));
  EXPECT_EQ(read_file("A1.mni"), std::vector<uint8_t>{1});
  EXPECT_EQ(read_file("B1.mni"), std::vector<uint8_t>{2});
  EXPECT_TRUE(all_taken());
  EXPECT_EQ(names(), (std::set<std::string>{"A1.mni", "B1.mni"}));
}

// A folder the file system cannot flush (EINVAL) is as safe as it allows: the save stands. Any
// other refusal of the folder's flush fails the save, though the file is in place by then.
TEST_F(InterruptedCallsTest, AFolderFlushTheFileSystemCannotMakeLeavesTheSaveStanding) {
  write_file("A1.mni", {1});
  std::string reason;
  plan(FSYNC, 1, EINVAL, 1);
  EXPECT_TRUE(file_replace_whole(dir() / "A1.mni", {7}, &reason)) << reason;
  plan(FSYNC, 1, EINVAL, 2);
  EXPECT_TRUE(files_replace_whole({{dir() / "A1.mni", {8}}, {dir() / "B1.mni", {8}}}, &reason))
      << reason;
  EXPECT_TRUE(all_taken());
  plan(FSYNC, 1, EIO, 1);
  EXPECT_FALSE(file_replace_whole(dir() / "A1.mni", {9}, &reason));
  EXPECT_EQ(reason, std::strerror(EIO));
  EXPECT_EQ(read_file("A1.mni"), std::vector<uint8_t>{9});
  EXPECT_TRUE(all_taken());
}

} // namespace
} // namespace tavix::test_support
