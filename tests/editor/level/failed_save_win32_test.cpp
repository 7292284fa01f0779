// Windows' own ways for a save to fail: the level marked read-only, or held open by another
// program that does not let it be replaced. Either way the old file stays, no temporary file
// is left and the level stays unsaved; a read-only level still loads.
#include <filesystem>

#include <gtest/gtest.h>

#include "editor/level/level_file.h"
#include "model/actor_table.h"
#include "model/globals.h"
#include "model/startup.h"
#include "platform/files.h"
#include "support/data_files.h"
#include "support/editor_fixture.h"

// After the project's headers: the system's headers define TRUE and FALSE as macros.
#include <windef.h>
#include <winbase.h>

namespace tavix {
namespace {

class WindowsFailedSaveTest : public test_support::EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    initialise_globals();
    READACTORS();
    level_ = test_support::raw_level(0x4B, 0x40, 512, 3, [] {
      std::vector<uint16_t> words{0, 5, 9};
      words.resize(3 + MAP_CELLS, 8 * 7);
      return words;
    }());
    write_file("A1.mni", level_);
    platform::set_host(&keys_);
  }
  void TearDown() override {
    ::SetFileAttributesW(level_path().c_str(),
                         FILE_ATTRIBUTE_NORMAL); // so the fixture can remove it
    EditorTest::TearDown();
  }

  std::wstring level_path() const { return (dir() / "A1.mni").wstring(); }

  void expect_save_refused() {
    TAVIX = {1, 1};
    SELECTLEVEL();
    EXPECT_EQ(keys_.waits, 0) << "a readable file must not be reported missing";
    ASSERT_EQ(LEVEL.NUMBERACTORS, 1);
    EXPECT_EQ(ACTOR[1].XPOSITION, 5);
    LEVELDATA[100] = 8 * 9;
    LEVELSAVED = FALSE;
    EXPECT_FALSE(SAVELEVEL());
    EXPECT_EQ(LEVELSAVED, FALSE);
    EXPECT_EQ(LEVELDATA[100], 8 * 9);
    EXPECT_EQ(read_file("A1.mni"), level_);
    for (const auto& entry : std::filesystem::directory_iterator(dir()))
      EXPECT_FALSE(platform::is_save_temp_name(entry.path().filename().u8string(), "A1.mni"))
          << entry.path();
  }

  std::vector<uint8_t> level_;
  test_support::KeyHost keys_;
};

TEST_F(WindowsFailedSaveTest, AReadOnlyLevelLoadsAndIsNotReplaced) {
  ASSERT_TRUE(::SetFileAttributesW(level_path().c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_TRUE(platform::file_is_read_only("A1.mni"));
  expect_save_refused();
  ASSERT_TRUE(platform::file_open("A1.mni"));
  EXPECT_EQ(platform::file_read_byte(), 0x4B);
  EXPECT_FALSE(platform::file_write_byte(1));
  platform::file_close();
  EXPECT_EQ(read_file("A1.mni"), level_);
}

TEST_F(WindowsFailedSaveTest, ALevelAnotherProgramHoldsOpenIsNotReplaced) {
  // Reading and writing shared, deleting and renaming over it not: as many programs open files.
  const HANDLE other =
      ::CreateFileW(level_path().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(platform::file_is_read_only("A1.mni"));
  expect_save_refused();
  ::CloseHandle(other);
  LEVELDATA[100] = 8 * 9;
  EXPECT_TRUE(SAVELEVEL()); // once it is let go, the same save goes through
  EXPECT_NE(read_file("A1.mni"), level_);
}

} // namespace
} // namespace tavix
