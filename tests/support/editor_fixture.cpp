/*
 * Gives each test a game folder of its own under the system's temporary directory, and resets the
 * platform layer and the editor's globals before the test runs. The file helpers resolve their
 * names against that folder, and the sample data installers fill it through the generator. The
 * screen helpers read the platform's screen directly and touch no files. Tear-down closes what is
 * open before it removes the folders.
 */
#include "support/editor_fixture.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "model/globals.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/screen.h"
#include "sampledata/sample_data.h"

namespace tavix::test_support {

void EditorTest::SetUp() {
  std::random_device random;
  // Two random numbers make it unlikely that tests running at the same time share a folder.
  dir_ = std::filesystem::temp_directory_path() /
         ("tavix-test-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(dir_);
  // Recovery copies and backups go to folders of the test's own, beside its game folder.
  user_dir_ = dir_;
  // += adds to the name without a separator; / would put this folder inside dir_, where names()
  // would list it.
  user_dir_ += "-user";
  set_user_folders(user_dir_);
  platform::set_host(nullptr);
  platform::files_set_directory(dir_);
  platform::machine_reset();
  reset_globals();
}

// Files are closed first because Windows does not remove open ones. A test may have taken rights
// away from dir_, so they are given back before the removal, and errors are ignored.
void EditorTest::TearDown() {
  platform::file_close_all();
  platform::set_host(nullptr);
  std::error_code ignored;
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(dir_, ignored);
  std::filesystem::remove_all(user_dir_, ignored);
}

// Changes the environment of the whole process, so the values stay until the next call.
void set_user_folders(const std::filesystem::path& root) {
#ifdef _WIN32
  _wputenv_s(L"LOCALAPPDATA", (root / "local").wstring().c_str());
#else
  ::setenv("XDG_STATE_HOME", (root / "state").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
#endif
}

// Lists folders as well as files, one level deep, and throws if the folder does not exist.
std::set<std::string> EditorTest::names(const std::string& folder) const {
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir_ / folder))
    found.insert(entry.path().filename().u8string());
  return found;
}

void EditorTest::write_file(const std::string& name, const std::vector<uint8_t>& bytes) const {
  std::ofstream out(dir_ / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> EditorTest::read_file(const std::string& name) const {
  // One read of the whole file: pictures of whole levels are megabytes, and a byte-by-byte
  // read of them dominates a sanitizer build's run.
  std::ifstream in(dir_ / name, std::ios::binary | std::ios::ate);
  // A missing file and an empty one both give an empty vector; file_exists() tells them apart.
  if (!in) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(in.tellg()));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Keeps only the bytes that really arrived, should the read stop early.
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

bool EditorTest::file_exists(const std::string& name) const {
  return std::filesystem::exists(dir_ / name);
}

void EditorTest::install_sample_data() const { sampledata::write_sample_data(dir_); }

void EditorTest::install_upper_case_sample_data(const std::string& folder) const {
  const std::filesystem::path where = dir_ / folder;
  std::filesystem::create_directories(where);
  sampledata::write_sample_data(where);
  // names() returns a finished set, so the renaming does not disturb a directory listing in
  // progress. tiles.mni becomes TILES.MNI.renaming and then TILES.MNI.
  for (const std::string& name : names(folder)) {
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Through a spare name: on a system that ignores case a rename to the same name in
    // other letters may do nothing.
    std::filesystem::rename(where / name, where / (upper + ".renaming"));
    std::filesystem::rename(where / (upper + ".renaming"), where / upper);
  }
}

int EditorTest::pixel(int x, int y) { return platform::screen_pixel(x, y); }

char EditorTest::text_at(int row, int column) { return platform::screen_text_at(row, column); }

std::string EditorTest::text_row(int row) {
  std::string text;
  for (int column = 1; column <= platform::TEXT_COLUMNS; ++column) text += text_at(row, column);
  return text;
}

} // namespace tavix::test_support
