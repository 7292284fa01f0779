#pragma once
// Every test starts from a fresh machine and a fresh editor state, in its own temporary
// directory that plays the current directory.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavix::test_support {

class EditorTest : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Directory for this test's files (the platform's current directory).
  const std::filesystem::path& dir() const { return dir_; }
  // The user's own folders of this test (state and data), outside dir().
  const std::filesystem::path& user_dir() const { return user_dir_; }
  void write_file(const std::string& name, const std::vector<uint8_t>& bytes) const;
  std::vector<uint8_t> read_file(const std::string& name) const;
  bool file_exists(const std::string& name) const;
  // The names of everything in dir() (or its subfolder `folder`), as the folder holds them.
  std::set<std::string> names(const std::string& folder = "") const;
  // Writes the bundled sample data set (resource files, levels, library) into dir().
  void install_sample_data() const;
  // The sample data set as the game's disks name their files, every name in upper case
  // (TILES.MNI, A1.MNI), into the folder dir() / folder.
  void install_upper_case_sample_data(const std::string& folder) const;

  // Colour index of a screen pixel, read back from the emulated planes.
  static int pixel(int x, int y);
  // The text shown in one 8 x 16 cell (row, column from 1): the character whose glyph it
  // shows in one colour on black, ' ' for an all-black cell, '~' for anything else.
  static char text_at(int row, int column);
  // A whole text row, 80 characters.
  static std::string text_row(int row);

private:
  std::filesystem::path dir_;
  std::filesystem::path user_dir_;
};

// Points the user's state and data folders (platform/user_folders.h) below `root`, for this
// process and the programs it starts.
void set_user_folders(const std::filesystem::path& root);

} // namespace tavix::test_support
