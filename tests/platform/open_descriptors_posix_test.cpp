// No file service leaves a descriptor open behind it, whether it succeeds or fails: an editor
// that saves and reads for hours would otherwise run out of them.
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/editor_fixture.h"
#include "support/non_regular_files.h"

namespace tavix::test_support {
namespace {

using namespace platform;

// Takes a snapshot of the process's open descriptors before and after each file operation and
// expects the two to match. The operations cover reads, saves, a batch and file #1, on ordinary
// files as well as on a FIFO, a missing file and a missing folder, because failing paths must
// release their descriptors too.
std::set<std::string> open_descriptors() {
  std::set<std::string> open;
  // Walking the folder opens a descriptor that is itself listed. New descriptors take the lowest
  // free number, so it appears alike in both snapshots unless the operation between them left one
  // open.
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    open.insert(entry.path().filename().string());
  return open;
}

class OpenDescriptorsTest : public EditorTest {};

TEST_F(OpenDescriptorsTest, NoReadOrSaveLeavesADescriptorOpen) {
  write_file("A1.mni", {1, 2, 3});
  write_file(".A1.mni.0badf00d.tavix-save", {9}); // a killed save's leftover
  ASSERT_TRUE(make_non_regular(NonRegular::FIFO, dir() / "fifo"));
  const std::vector<FileReplacement> batch = {{dir() / "A1.mni", {4}}, {dir() / "B1.mni", {5}}};
  const struct {
    const char* what;
    std::function<void()> call;
  } cases[] = {
      {"a whole read", [&] { file_read_regular(dir() / "A1.mni", 100); }},
      {"a read of a FIFO", [&] { file_read_regular(dir() / "fifo", 100); }},
      {"a read of nothing", [&] { file_read_regular(dir() / "missing", 100); }},
      {"a save",
       [&] {
         file_replace_whole(dir() / "A1.mni", {7, 8});
       }},
      {"a save over a FIFO", [&] { file_replace_whole(dir() / "fifo", {7}); }},
      {"a save into no folder", [&] { file_replace_whole(dir() / "no" / "A1.mni", {7}); }},
      {"a batch", [&] { files_replace_whole(batch); }},
      {"file #1 opened and closed",
       [&] {
         file_open("A1.mni");
         file_close();
       }},
      {"file #1 on a FIFO", [&] { file_open("fifo"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken afresh for each case, so a leak is charged to the case that caused it and not to those
    // after it.
    const std::set<std::string> before = open_descriptors();
    // Results are ignored, since some cases are meant to fail and only the descriptors matter
    // here.
    c.call();
    EXPECT_EQ(open_descriptors(), before);
  }
}

} // namespace
} // namespace tavix::test_support
