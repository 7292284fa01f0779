// Library writes the disk refuses: a file-size limit standing in for a full disk, a real
// full disk, and links of another user.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/library/library_fixture.h"
#include "support/file_size_limit.h"
#include "support/planted_links.h"
#include "support/small_disk.h"

namespace tavix {
namespace {

using test_support::can_plant_links;
using test_support::make_sticky_folder;
using test_support::OTHER_USER;
using test_support::plant_link;

TEST_F(LibraryTest, ARefusedWriteIsReportedAndTheLevelComesBack) {
  write_file(LIBRARY, {});
  test_support::FileSizeLimit full(100); // the cell written lies past it: the disk is full there
  brush(1, 1);
  const auto brush = BUFFER;
  ScriptHost host;
  host.then(px(4), py(1), LEFT).then(px(4), py(1));
  std::vector<std::string> shown;
  answer_key_waits(host, shown);
  SELECTLIBRARY();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].rfind("Library Write Failed - Press Any Key", 0), 0u) << shown[0];
  EXPECT_EQ(text_row(1).substr(0, 10), "Tavix Edit");
  EXPECT_EQ(view_colour(10, 10), 2);
  EXPECT_EQ(view_colour(70, 10), 0);
  EXPECT_EQ(BUFFER, brush);
  EXPECT_FALSE(platform::file_is_open());
}

// The largest brush of a level block (49 x 35) written over a library of ten rows on a disk
// of 200 KB with little room left: whatever the free space, the file afterwards is the old
// one or the old one with the whole block, never part of it, and a refusal says why.
TEST_F(LibraryTest, OnAFullDiskTheLibraryKeepsAllOfABlockOrNoneOfIt) {
  if (!can_plant_links()) GTEST_SKIP() << "only root may mount a small disk";
  const std::vector<uint8_t> before(cells(std::vector<uint16_t>(10 * 80, LEVEL_TILE)));
  constexpr int w = 49, h = 35, column = 3;
  std::vector<uint8_t> whole = before;
  whole.resize(((h - 1) * 80 + column + w) * 2, 0);
  for (int r = 0; r < h; ++r)
    for (int k = 0; k < w; ++k) {
      const size_t at = (r * 80 + column + k) * 2;
      whole[at] = brush_value(r, k) & 0xFF;
      whole[at + 1] = brush_value(r, k) >> 8;
    }
  for (const uint64_t free_kb : {4, 8, 12, 16, 100}) {
    SCOPED_TRACE(std::to_string(free_kb) + " KB free");
    const std::string folder = "disk" + std::to_string(free_kb);
    const std::filesystem::path place = dir() / folder;
    const test_support::SmallDisk disk(place, 200);
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
    platform::files_set_directory(place);
    write_file(folder + "/" + LIBRARY, before);
    ASSERT_TRUE(disk.fill_leaving(free_kb * 1024));
    LIBRARYPOSITION = 0;
    brush(w, h);
    ASSERT_TRUE(library_opens());
    testing::internal::CaptureStderr();
    PUTBUFFERLIBRARY(static_cast<int16_t>(px(column)), static_cast<int16_t>(py(0)));
    const std::string said = testing::internal::GetCapturedStderr();
    close_library();
    const std::vector<uint8_t> after = read_file(folder + "/" + LIBRARY);
    EXPECT_TRUE(after == before || after == whole) << after.size() << " bytes: part of the block";
    if (after == before)
      EXPECT_EQ(said, "tavix-edit: cannot write the library " + (place / LIBRARY).string() +
                          ": No space left on device\n");
    else
      EXPECT_EQ(said, "");
    std::cout << free_kb << " KB free: " << (after == before ? "as before" : "the whole block")
              << "\n";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(place))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"LIBRARY.TVX", "filler"}))
        << "a temporary file was left";
    // The same block once more changes nothing, so it needs no space even when none is left.
    if (after == whole) {
      std::ofstream(place / "filler", std::ios::binary | std::ios::app)
          << std::string(disk.free_bytes(), 'F');
      ASSERT_TRUE(library_opens());
      testing::internal::CaptureStderr();
      PUTBUFFERLIBRARY(static_cast<int16_t>(px(column)), static_cast<int16_t>(py(0)));
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the block written again";
      close_library();
      EXPECT_TRUE(read_file(folder + "/" + LIBRARY) == whole);
    }
    platform::files_set_directory(dir());
  }
}

// A library in a folder others write into: another user's link under its name is neither
// shown nor written, for root too; the user's own link is.
TEST_F(LibraryTest, AnotherUsersLinkUnderTheLibrarysNameIsRefused) {
  if (!can_plant_links()) GTEST_SKIP() << "only root may make links of another user";
  const std::vector<uint8_t> own(cells({LIBRARY_TILE}));
  write_file("own.dat", own);
  const std::filesystem::path shared = dir() / "shared";
  ASSERT_TRUE(make_sticky_folder(shared, ::geteuid()));
  platform::files_set_directory(shared);
  ASSERT_TRUE(plant_link((dir() / "own.dat").string(), shared / LIBRARY, OTHER_USER));
  std::string reason;
  EXPECT_FALSE(open_library(reason));
  std::string ignored;
  EXPECT_FALSE(write_library_block({{0, 0, LEVEL_TILE}}, ignored));
  EXPECT_EQ(reason,
            "it is a symbolic link of another user (uid 65534), who does not own its folder");
  EXPECT_EQ(read_file("own.dat"), own);

  std::filesystem::remove(shared / LIBRARY);
  ASSERT_TRUE(plant_link((dir() / "own.dat").string(), shared / LIBRARY, ::geteuid()));
  ASSERT_TRUE(library_opens());
  EXPECT_EQ(read_library_cell(0, 0), LIBRARY_TILE);
  ASSERT_TRUE(write_library_block({{0, 1, LEVEL_TILE}}, reason)) << reason;
  close_library();
  EXPECT_EQ(read_file("own.dat"), cells({LIBRARY_TILE, LEVEL_TILE}));
  EXPECT_TRUE(std::filesystem::is_symlink(shared / LIBRARY));
  platform::files_set_directory(dir());
}

} // namespace
} // namespace tavix
