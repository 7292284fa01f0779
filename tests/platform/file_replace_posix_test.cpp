// Whole-file replacement with real files: links, the user's own files beside the target,
// things that are not regular files, leftovers of killed runs, signals during the write.
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/editor_fixture.h"
#include "support/file_size_limit.h"
#include "support/non_regular_files.h"
#include "support/planted_links.h"
#include "support/signalled_child.h"
#include "support/unprivileged.h"

namespace tavix::test_support {
namespace {

using platform::file_replace_whole;

// The two contents differ in length as well as in value, and the new one is shorter: old bytes
// left behind the new ones would make the comparison fail.
const std::vector<uint8_t> OLD_BYTES(300, 0x11);
const std::vector<uint8_t> NEW_BYTES(200, 0x22);

class FileReplaceTest : public EditorTest {};

TEST_F(FileReplaceTest, ThroughALinkTheTargetInAnotherDirectoryIsReplacedAndTheLinkStays) {
  std::filesystem::create_directories(dir() / "levels");
  std::filesystem::create_directories(dir() / "work");
  write_file("levels/A1.mni", OLD_BYTES);
  std::filesystem::create_symlink("../levels/A1.mni", dir() / "work" / "A1.mni");
  std::filesystem::create_symlink("A1.mni", dir() / "work" / "B1.mni"); // a link to the link
  ::chmod((dir() / "levels" / "A1.mni").c_str(), 0640);

  ASSERT_TRUE(file_replace_whole(dir() / "work" / "A1.mni", NEW_BYTES));
  EXPECT_EQ(describe_entry(dir() / "work" / "A1.mni"), "link to ../levels/A1.mni");
  EXPECT_EQ(read_file("levels/A1.mni"), NEW_BYTES);
  EXPECT_EQ(std::filesystem::status(dir() / "levels" / "A1.mni").permissions() &
                std::filesystem::perms::all,
            std::filesystem::perms(0640));

  ASSERT_TRUE(file_replace_whole(dir() / "work" / "B1.mni", OLD_BYTES));
  EXPECT_EQ(describe_entry(dir() / "work" / "B1.mni"), "link to A1.mni");
  EXPECT_EQ(read_file("levels/A1.mni"), OLD_BYTES);
  EXPECT_EQ(entry_names(dir() / "levels"), std::vector<std::string>{"A1.mni"});
  EXPECT_EQ(entry_names(dir() / "work"), (std::vector<std::string>{"A1.mni", "B1.mni"}));
}

// In a sticky folder anyone may leave a link under a level's name: a save follows only the
// user's own links and the folder owner's, link after link, also when run as root.
TEST_F(FileReplaceTest, ALinkIsFollowedOnlyWhenItIsTheUsersOwnOrTheFolderOwners) {
  if (!can_plant_links()) GTEST_SKIP() << "only root may make links of another user";
  const uid_t self = ::geteuid();
  const struct {
    const char* what;
    uid_t folder_owner;
    uid_t link_owner;
    uid_t second_link_owner; // of a link the first leads to; self: no second link
    bool followed;
    const char* second_link = "B1.mni";
  } cases[] = {
      {"another user's link", self, OTHER_USER, self, false},
      {"the user's own link", self, self, self, true},
      {"a link of the folder's owner", OTHER_USER, OTHER_USER, self, true},
      {"the user's own link to another user's link", self, self, OTHER_USER, false},
      {"the user's own link to another user's link of one letter", self, self, OTHER_USER, false,
       "B"},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string n = std::to_string(++number);
    const std::filesystem::path folder = dir() / ("shared" + n);
    ASSERT_TRUE(make_sticky_folder(folder, c.folder_owner));
    write_file("own" + n + ".mni", OLD_BYTES);
    const std::string target = (dir() / ("own" + n + ".mni")).string();
    if (c.second_link_owner == self) {
      ASSERT_TRUE(plant_link(target, folder / "A1.mni", c.link_owner));
    } else {
      ASSERT_TRUE(plant_link(target, folder / c.second_link, c.second_link_owner));
      ASSERT_TRUE(plant_link(c.second_link, folder / "A1.mni", c.link_owner));
    }
    std::string reason;
    EXPECT_EQ(file_replace_whole(folder / "A1.mni", NEW_BYTES, &reason), c.followed) << reason;
    EXPECT_EQ(read_file("own" + n + ".mni"), c.followed ? NEW_BYTES : OLD_BYTES);
    EXPECT_EQ(std::filesystem::is_symlink(folder / "A1.mni"), true);
    if (!c.followed) {
      EXPECT_EQ(reason,
                "it is a symbolic link of another user (uid 65534), who does not own its folder");
      std::string batch_reason;
      EXPECT_FALSE(platform::files_replace_whole({{folder / "A1.mni", NEW_BYTES}}, &batch_reason));
      EXPECT_EQ(batch_reason, (folder / "A1.mni").string() + ": " + reason);
      EXPECT_EQ(read_file("own" + n + ".mni"), OLD_BYTES);
    }
  }
}

// Links leading round to themselves lead to no file: the save fails and says so, and nothing
// is written beside them.
TEST_F(FileReplaceTest, ALoopOfLinksFailsAndSaysWhy) {
  std::filesystem::create_symlink("B1.mni", dir() / "A1.mni");
  std::filesystem::create_symlink("A1.mni", dir() / "B1.mni");
  std::string reason;
  EXPECT_FALSE(file_replace_whole(dir() / "A1.mni", NEW_BYTES, &reason));
  EXPECT_EQ(reason, std::strerror(ELOOP));
  EXPECT_EQ(entry_names(dir()), (std::vector<std::string>{"A1.mni", "B1.mni"}));
}

TEST_F(FileReplaceTest, ANameThatIsNotARegularFileFailsAndNothingIsCreated) {
  int number = 0;
  for (const NonRegularCase& c : non_regular_cases()) {
    SCOPED_TRACE(c.what);
    // A folder of its own for each case makes the listing before and after show just what this
    // save did.
    const std::filesystem::path place = dir() / std::to_string(++number);
    std::filesystem::create_directory(place);
    ASSERT_TRUE(make_non_regular(c.kind, place / "A1.mni"));
    const std::vector<std::string> before = entry_names(place);
    const std::string entry = describe_entry(place / "A1.mni");
    EXPECT_FALSE(file_replace_whole(place / "A1.mni", NEW_BYTES));
    EXPECT_EQ(entry_names(place), before);
    // The names alone wouldn't reveal an entry replaced by a regular file of the same name, so its
    // description is compared too.
    EXPECT_EQ(describe_entry(place / "A1.mni"), entry);
  }
}

TEST_F(FileReplaceTest, OnlyTheProgramsOwnLeftoversGoAndTheUsersFilesOfLikeNamesStay) {
  write_file("A1.mni", OLD_BYTES);
  const std::string own_leftovers[] = {".A1.mni.0badf00d.tavix-save",
                                       ".A1.mni.ffffffff.tavix-save"};
  const std::string users_files[] = {"A1.tmp",
                                     "A1.mni.tmp",
                                     ".A1.mni",
                                     ".A1.mni.tmp",
                                     "A1.mni.0badf00d.tavix-save",
                                     ".A1.mni.0badf00d",
                                     ".A1.mni.0badf00d.tavix-save~",
                                     ".A1.mni.0BADF00D.tavix-save",
                                     ".A1.mni.0badf00.tavix-save",
                                     ".A1.mni.0badf00dd.tavix-save",
                                     ".A1.mni.0badf0g0.tavix-save",
                                     ".a1.mni.0badf00d.tavix-save",
                                     "..A1.mni.0badf00d.tavix-save",
                                     ".B1.mni.0badf00d.tavix-save",
                                     ".A1.mni.0badf00d.tavix-save.tavix-save"};
  for (const std::string& name : own_leftovers) write_file(name, std::vector<uint8_t>(5000, 0xEE));
  for (const std::string& name : users_files) write_file(name, {'u', 's', 'e', 'r'});
  // Of the program's shape but not a regular file: not something a save left.
  std::filesystem::create_directory(dir() / ".A1.mni.00000001.tavix-save");
  std::filesystem::create_directory(dir() / "elsewhere");
  write_file("elsewhere/keep", {'k'});
  std::filesystem::create_symlink("elsewhere/keep", dir() / ".A1.mni.00000002.tavix-save");

  ASSERT_TRUE(file_replace_whole(dir() / "A1.mni", NEW_BYTES));
  EXPECT_EQ(read_file("A1.mni"), NEW_BYTES);
  for (const std::string& name : own_leftovers) EXPECT_FALSE(file_exists(name)) << name;
  for (const std::string& name : users_files)
    EXPECT_EQ(read_file(name), (std::vector<uint8_t>{'u', 's', 'e', 'r'})) << name;
  EXPECT_TRUE(std::filesystem::is_directory(dir() / ".A1.mni.00000001.tavix-save"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir() / ".A1.mni.00000002.tavix-save"));
  EXPECT_EQ(read_file("elsewhere/keep"), std::vector<uint8_t>{'k'});
}

TEST_F(FileReplaceTest, TemporaryNamesHaveTheProgramsOwnShape) {
  EXPECT_EQ(platform::save_temp_name("A1.mni", 0x3f09c2ab), ".A1.mni.3f09c2ab.tavix-save");
  // Too long for the folder: the short form, the name's hash in place of the name.
  const std::string long_name(250, 'x');
  const std::string short_form = platform::save_temp_name(long_name, 0x3f09c2ab);
  EXPECT_EQ(short_form.size(), 29u);
  EXPECT_EQ(short_form.substr(9), ".3f09c2ab.tavix-long");
  EXPECT_EQ(platform::save_temp_name("A1.mni", 7, 20).substr(9), ".00000007.tavix-long");
  // The full form as long as it fits, to the last character the folder takes.
  EXPECT_EQ(platform::save_temp_name("A1.mni", 7, 27), ".A1.mni.00000007.tavix-save");
  EXPECT_EQ(platform::save_temp_name("A1.mni", 7, 26).substr(9), ".00000007.tavix-long");
  EXPECT_TRUE(platform::is_save_temp_name(short_form, long_name));
  EXPECT_FALSE(platform::is_save_temp_name(short_form, long_name + "y"));
  EXPECT_FALSE(platform::is_save_temp_name(short_form.substr(1), long_name));
  EXPECT_EQ(platform::save_temp_name("A1.mni", 7), ".A1.mni.00000007.tavix-save");
  EXPECT_TRUE(platform::is_save_temp_name(platform::save_temp_name("x.png", 0xdeadbeef), "x.png"));
  EXPECT_FALSE(platform::is_save_temp_name(platform::save_temp_name("x.png", 1), "y.png"));
}

// Without any write permission a file is read-only for everyone, root too (who could write it).
TEST_F(FileReplaceTest, AFileWithoutWritePermissionIsRefusedAndKeptAlsoForRoot) {
  // None of these modes has a write bit for owner, group or others. Mode 0 takes away reading as
  // well, and the reason must still be the same.
  for (const mode_t mode : {0444, 0400, 0555, 0}) {
    SCOPED_TRACE(mode);
    write_file("A1.mni", OLD_BYTES);
    ::chmod((dir() / "A1.mni").c_str(), mode);
    std::string reason;
    EXPECT_FALSE(file_replace_whole(dir() / "A1.mni", NEW_BYTES, &reason));
    EXPECT_EQ(reason, "it is read-only");
    ::chmod((dir() / "A1.mni").c_str(), 0600);
    // Owner access has to be back before this read and before the next round writes the file
    // again; without it both would fail for a user other than root.
    EXPECT_EQ(read_file("A1.mni"), OLD_BYTES);
    EXPECT_EQ(entry_names(dir()), std::vector<std::string>{"A1.mni"});
  }
}

// As root a save gives the replacement the old file's owner and group besides its mode, so
// the user whose level it is can still read it.
TEST_F(FileReplaceTest, ASaveAsRootKeepsTheOwnerGroupAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  for (const mode_t mode : {0640, 0600, 0660}) {
    SCOPED_TRACE(mode);
    write_file("A1.mni", OLD_BYTES);
    ASSERT_EQ(::chown((dir() / "A1.mni").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    ASSERT_EQ(::chmod((dir() / "A1.mni").c_str(), mode), 0);
    ASSERT_TRUE(file_replace_whole(dir() / "A1.mni", NEW_BYTES));
    struct stat status {};
    ASSERT_EQ(::stat((dir() / "A1.mni").c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, nobody->pw_uid);
    EXPECT_EQ(status.st_gid, nobody->pw_gid);
    // The mask drops the file type bits from st_mode and keeps the permissions with the set-id and
    // sticky bits, so an extra bit would be noticed too.
    EXPECT_EQ(status.st_mode & 07777, mode);
    EXPECT_EQ(read_file("A1.mni"), NEW_BYTES);
  }
}

TEST_F(FileReplaceTest, AFailedSaveSaysWhy) {
  std::filesystem::create_directory(dir() / "folder");
  std::filesystem::create_symlink("gone", dir() / "link");
  // The last name has 256 characters, one more than the usual limit of 255 for a single name. The
  // two reasons that begin with a capital are the system's own error texts; the others are worded
  // by the program.
  const struct {
    std::string name;
    const char* reason;
  } cases[] = {
      {"folder", "it is a directory"},
      {"link", "a link to nothing"},
      {"missing/A1.mni", "No such file or directory"},
      {std::string(256, 'n').c_str(), "File name too long"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string reason;
    EXPECT_FALSE(file_replace_whole(dir() / c.name, NEW_BYTES, &reason));
    EXPECT_EQ(reason, c.reason);
  }
  write_file("A1.mni", OLD_BYTES);
  std::filesystem::create_symlink("A1.mni", dir() / "B1.mni");
  std::string reason;
  // Without the last argument this save would go through the link and succeed. Links::REFUSE turns
  // the link itself into the reason for failing, and the file behind it keeps its bytes.
  EXPECT_FALSE(file_replace_whole(dir() / "B1.mni", NEW_BYTES, &reason, platform::Links::REFUSE));
  EXPECT_EQ(reason, "it is a symbolic link");
  EXPECT_EQ(read_file("A1.mni"), OLD_BYTES);
}

// A shared folder (as /tmp) lets anyone add files but replace only their own: a save over
// another user's level there, alone or in a batch, fails at the last step, says why and for
// which file, and leaves the level as it was and nothing beside it.
TEST_F(FileReplaceTest, ASaveOverAnotherUsersFileInASharedFolderFailsAndSaysWhy) {
  if (!can_plant_links()) GTEST_SKIP() << "only root may give a file to another user";
  std::filesystem::permissions(dir(), std::filesystem::perms::all);
  const std::filesystem::path folder = dir() / "shared";
  ASSERT_TRUE(make_sticky_folder(folder, 0));
  const std::filesystem::path level = folder / "A1.mni";
  write_file("shared/A1.mni", OLD_BYTES);
  ASSERT_EQ(::chown(level.c_str(), OTHER_USER - 1, static_cast<gid_t>(-1)), 0);
  ASSERT_EQ(::chmod(level.c_str(), 0666), 0);
  const Unprivileged nobody;
  ASSERT_TRUE(nobody.effective());
  std::string reason;
  EXPECT_FALSE(file_replace_whole(level, NEW_BYTES, &reason));
  EXPECT_EQ(reason, std::strerror(EPERM));
  std::string batch_reason;
  EXPECT_FALSE(platform::files_replace_whole({{level, NEW_BYTES}}, &batch_reason));
  EXPECT_EQ(batch_reason, level.string() + ": " + std::strerror(EPERM));
  EXPECT_EQ(read_file("shared/A1.mni"), OLD_BYTES);
  EXPECT_EQ(entry_names(folder), std::vector<std::string>{"A1.mni"});
}

// A folder its user may add to but not list (a drop box): the files are put in place, but the
// folder's entries cannot be flushed to the disk, and the save says so rather than succeed.
TEST_F(FileReplaceTest, ASaveIntoAFolderTheUserMayNotListSaysTheFolderCouldNotBeFlushed) {
  const std::filesystem::path folder = dir() / "drop";
  std::filesystem::create_directory(folder);
  ASSERT_EQ(::chmod(folder.c_str(), 0333), 0);
  {
    const Unprivileged nobody;
    if (!nobody.effective()) GTEST_SKIP() << "root may list any folder";
    std::string reason;
    EXPECT_FALSE(file_replace_whole(folder / "A1.mni", NEW_BYTES, &reason));
    EXPECT_EQ(reason, std::strerror(EACCES));
    std::string batch_reason;
    EXPECT_FALSE(platform::files_replace_whole({{folder / "B1.mni", OLD_BYTES}}, &batch_reason));
    EXPECT_EQ(batch_reason, std::strerror(EACCES));
  }
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  EXPECT_EQ(entry_names(folder), (std::vector<std::string>{"A1.mni", "B1.mni"}));
  EXPECT_EQ(read_file("drop/A1.mni"), NEW_BYTES);
  EXPECT_EQ(read_file("drop/B1.mni"), OLD_BYTES);
}

// A batch (a library and its levels) that the disk cannot take whole names the file that did
// not fit and replaces none of them.
TEST_F(FileReplaceTest, ABatchTheDiskCannotTakeNamesTheFileAndReplacesNone) {
  write_file("LIBRARY.TVX", OLD_BYTES);
  write_file("A1.mni", OLD_BYTES);
  std::string reason;
  {
    const FileSizeLimit full_disk(250);
    EXPECT_FALSE(platform::files_replace_whole(
        {{dir() / "A1.mni", NEW_BYTES}, {dir() / "LIBRARY.TVX", std::vector<uint8_t>(300, 0x33)}},
        &reason));
  }
  EXPECT_EQ(reason.rfind((dir() / "LIBRARY.TVX").string() + ": ", 0), 0u) << reason;
  EXPECT_EQ(read_file("A1.mni"), OLD_BYTES);
  EXPECT_EQ(read_file("LIBRARY.TVX"), OLD_BYTES);
  EXPECT_EQ(entry_names(dir()), (std::vector<std::string>{"A1.mni", "LIBRARY.TVX"}));
}

// Any name the file system takes can be saved: where the usual temporary name would be too
// long a short one stands in, and its leftovers are cleaned up as well.
TEST_F(FileReplaceTest, NamesUpToTheLongestTheFileSystemTakesAreSaved) {
  // The usual temporary name adds 21 characters to the file name. A name of 234 therefore just
  // reaches 255, while 235 would need 256 and has to take the short form; the lengths lie on both
  // sides of that step.
  for (const size_t length : {233, 234, 235, 240, 255}) {
    SCOPED_TRACE(length);
    const std::string name = std::string(length - 4, 'L') + ".mni";
    const std::string leftover = platform::save_temp_name(name, 0x0badf00d);
    EXPECT_LE(leftover.size(), 255u);
    EXPECT_TRUE(platform::is_save_temp_name(leftover, name));
    // A leftover is planted before the first save, so the exact listing below also proves that
    // leftovers in the short form are recognised and removed.
    write_file(leftover, {'x'});
    ASSERT_TRUE(file_replace_whole(dir() / name, OLD_BYTES));
    ASSERT_TRUE(file_replace_whole(dir() / name, NEW_BYTES));
    EXPECT_EQ(read_file(name), NEW_BYTES);
    EXPECT_EQ(entry_names(dir()), std::vector<std::string>{name});
    // The next length must start with an empty folder, or its listing would show this file as
    // well.
    std::filesystem::remove(dir() / name);
  }
}

// A temporary file another save is still writing holds its lock: the clean-up leaves it.
TEST_F(FileReplaceTest, ALeftoverStillLockedByAnotherSaveStays) {
  write_file("A1.mni", OLD_BYTES);
  const std::string busy = ".A1.mni.0000beef.tavix-save";
  const std::string abandoned = ".A1.mni.0000dead.tavix-save";
  write_file(busy, {'b'});
  write_file(abandoned, {'a'});
  const int held = ::open((dir() / busy).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  // A flock lock belongs to the open file description, so it also holds against another open of
  // the same file in this process. That lets the test play the other save without a second
  // program.
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  ASSERT_TRUE(file_replace_whole(dir() / "A1.mni", NEW_BYTES));
  EXPECT_TRUE(file_exists(busy));
  EXPECT_FALSE(file_exists(abandoned));
  ::close(held);
  // Closing the descriptor released the lock, so the same file now counts as abandoned and the
  // next save removes it.
  ASSERT_TRUE(file_replace_whole(dir() / "A1.mni", NEW_BYTES));
  EXPECT_EQ(entry_names(dir()), std::vector<std::string>{"A1.mni"});
}

// A save of a write-only level leaves a write-only temporary file when killed: the next save
// still takes it away, though it cannot read it.
TEST_F(FileReplaceTest, AWriteOnlyLeftoverGoesToo) {
  write_file("A1.mni", OLD_BYTES);
  const std::string leftover = ".A1.mni.0000dead.tavix-save";
  write_file(leftover, {'a'});
  ASSERT_EQ(::chmod((dir() / leftover).c_str(), 0200), 0);
  if (::geteuid() == 0) {
    for (const std::filesystem::path& path : {dir(), dir() / "A1.mni", dir() / leftover}) {
      ASSERT_EQ(::chown(path.c_str(), Unprivileged::NOBODY, static_cast<gid_t>(-1)), 0);
    }
  }
  const Unprivileged nobody;
  ASSERT_TRUE(nobody.effective());
  ASSERT_TRUE(file_replace_whole(dir() / "A1.mni", NEW_BYTES));
  EXPECT_EQ(entry_names(dir()), std::vector<std::string>{"A1.mni"});
}

// Two editors saving one level at the same time: every save succeeds, and whoever reads the
// level at any moment finds one complete version.
TEST_F(FileReplaceTest, TwoProgramsSavingOneFileAtOnceBothSucceedAndItIsAlwaysWhole) {
  const std::filesystem::path level = dir() / "A1.mni";
  const std::vector<uint8_t> versions[] = {std::vector<uint8_t>(70000, 0xA1),
                                           std::vector<uint8_t>(50000, 0xB2)};
  ASSERT_TRUE(file_replace_whole(level, versions[0]));
  constexpr int saves = 400;
  pid_t children[2];
  for (int k = 0; k < 2; ++k) {
    children[k] = ::fork();
    ASSERT_GE(children[k], 0);
    if (children[k] == 0) {
      int failures = 0;
      for (int i = 0; i < saves; ++i) failures += file_replace_whole(level, versions[k]) ? 0 : 1;
      ::_exit(std::min(failures, 255));
    }
  }
  int torn = 0;
  int running = 2;
  int failures[2] = {-1, -1};
  while (running > 0) {
    const std::vector<uint8_t> seen = read_file("A1.mni");
    if (seen != versions[0] && seen != versions[1]) ++torn;
    for (int k = 0; k < 2; ++k) {
      int status = 0;
      if (failures[k] < 0 && ::waitpid(children[k], &status, WNOHANG) == children[k]) {
        failures[k] = WIFEXITED(status) ? WEXITSTATUS(status) : 256;
        --running;
      }
    }
  }
  EXPECT_EQ(failures[0], 0);
  EXPECT_EQ(failures[1], 0);
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(entry_names(dir()), std::vector<std::string>{"A1.mni"});
}

// A child process saves one file over and over, each time all of one of two contents, until
// a signal arrives; it may only end between two saves.
TEST_F(FileReplaceTest, ASignalDuringASaveEndsTheProgramOnlyOnceTheFileIsWhole) {
  const std::vector<uint8_t> first(3 << 20, 0xA1);
  const std::vector<uint8_t> second(2 << 20, 0xB2);
  const std::filesystem::path level = dir() / "A1.mni";
  for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal_number));
    for (int round = 0; round < 3; ++round) {
      std::filesystem::remove(level);
      ASSERT_TRUE(end_child_by_signal(
          signal_number, std::chrono::milliseconds(5 + 7 * round),
          [&] { return std::filesystem::exists(level); },
          [&] {
            for (bool even = true;; even = !even) file_replace_whole(level, even ? first : second);
          }));
      EXPECT_EQ(entry_names(dir()), std::vector<std::string>{"A1.mni"})
          << "a temporary file stayed";
      const std::vector<uint8_t> left = read_file("A1.mni");
      EXPECT_TRUE(left == first || left == second) << "a file of " << left.size() << " bytes";
    }
  }
}

TEST_F(FileReplaceTest, TheProgramsSignalHandlingIsBackAfterASave) {
  struct sigaction before {};
  ::sigaction(SIGTERM, nullptr, &before);
  // SIGHUP is set to be ignored, which isn't its default, so a save that merely reset signals to
  // their defaults would be found out.
  struct sigaction ignore_hangup {};
  ignore_hangup.sa_handler = SIG_IGN;
  struct sigaction previous_hangup {};
  ::sigaction(SIGHUP, &ignore_hangup, &previous_hangup);
  ASSERT_TRUE(file_replace_whole(dir() / "A1.mni", NEW_BYTES));
  struct sigaction after {};
  ::sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
  // The next call does two things: it reads the handling the save left behind and puts back what
  // was there before the test. It has to come before the check so that later tests aren't
  // affected.
  struct sigaction hangup_after {};
  ::sigaction(SIGHUP, &previous_hangup, &hangup_after);
  EXPECT_EQ(hangup_after.sa_handler, SIG_IGN);
}

volatile sig_atomic_t terminations = 0;
extern "C" void count_termination(int) { ++terminations; }

// Holds inside holds (a batch saving inside a save's hold): a request to end noted in any of
// them is handled once the outermost ends, by the program's own handling, which is back then.
TEST_F(FileReplaceTest, ARequestToEndDuringNestedHoldsIsHandledOnceTheOutermostEnds) {
  struct sigaction counting {};
  counting.sa_handler = count_termination;
  sigemptyset(&counting.sa_mask);
  struct sigaction previous {};
  ASSERT_EQ(::sigaction(SIGTERM, &counting, &previous), 0);
  terminations = 0;
  {
    const platform::EndRequestHold outer;
    ::raise(SIGTERM);
    {
      const platform::EndRequestHold inner;
      EXPECT_TRUE(file_replace_whole(dir() / "A1.mni", NEW_BYTES));
    }
    EXPECT_EQ(terminations, 0) << "handled before the outermost hold ended";
  }
  EXPECT_EQ(terminations, 1);
  struct sigaction after {};
  ::sigaction(SIGTERM, &previous, &after);
  EXPECT_EQ(after.sa_handler, count_termination);
}

} // namespace
} // namespace tavix::test_support
