#include "docpictures/doc_scripts.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>
#include <sstream>

#include "host/headless.h"
#include "leveltool/level_commands.h"
#include "leveltool/level_diff.h"
#include "leveltool/level_graphics.h"
#include "leveltool/level_render.h"
#include "leveltool/level_source.h"
#include "platform/user_folders.h"
#include "sampledata/sample_data.h"

namespace docpictures {
namespace {

namespace fs = std::filesystem;

// A picture script ends by quitting (0) or by running out while the editor waits (3).
constexpr int STATUS_ENDED = 0;
constexpr int STATUS_RAN_OUT = 3;

std::string file_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The part of the picture from pixel (left, top) on, width x height.
leveltools::Image cropped(const leveltools::Image& image, int left, int top, int width,
                          int height) {
  leveltools::Image part;
  part.width = width;
  part.height = height;
  for (int y = top; y < top + height; ++y)
    part.pixels.insert(part.pixels.end(), image.pixels.begin() + long(y) * image.width + left,
                       image.pixels.begin() + long(y) * image.width + left + width);
  return part;
}

// What `tavix-level diff A1.mni A1-new.mni --png` draws, round a patch of sky painted over
// and a star made a health: the level tool's own replace makes the new level.
void diff_picture(const fs::path& sample, const fs::path& output,
                  std::vector<std::string>& problems) {
  const fs::path painted = sample / "A1-painted.mni", changed = sample / "A1-new.mni";
  std::ostringstream out, err;
  const bool made =
      leveltools::run_level_tool({"replace", (sample / "A1.mni").string(), "--tile", "1=41",
                                  "--area", "24,6,5,3", "-o", painted.string()},
                                 out, err) == 0 &&
      leveltools::run_level_tool({"replace", painted.string(), "--actor", "32=59", "--area",
                                  "30,10,8,8", "-o", changed.string()},
                                 out, err) == 0;
  if (!made) {
    problems.push_back("level-diff.png: " + err.str());
    return;
  }
  try {
    const leveltools::LevelSource after = leveltools::read_level(changed);
    const auto differences =
        leveltools::compare_levels(leveltools::read_level(sample / "A1.mni"), after);
    leveltools::load_graphics(sample);
    leveltools::save_image(
        output / "images" / "level-diff.png",
        cropped(leveltools::difference_picture(after.level, differences), 128, 0, 384, 160));
  } catch (const leveltools::ToolError& error) {
    problems.push_back("level-diff.png: " + error.message);
  }
}

} // namespace

std::vector<fs::path> doc_scripts(const fs::path& scripts) {
  std::vector<fs::path> found;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(scripts, error))
    if (entry.is_regular_file() && entry.path().extension() == ".script")
      found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

std::vector<std::string> run_doc_scripts(const fs::path& scripts, const fs::path& output,
                                         const fs::path& scratch) {
  std::vector<std::string> problems;
  const std::vector<fs::path> found = doc_scripts(scripts);
  if (found.empty()) problems.push_back(scripts.string() + ": no scripts");
  // Made once and copied for each script: a script may save, or change the library.
  const fs::path sample = scratch / "sample-data";
  try {
    fs::remove_all(sample);
    sampledata::write_sample_data(sample);
  } catch (const std::exception& failure) {
    problems.push_back(std::string("sample data: ") + failure.what());
    return problems;
  }
  for (const fs::path& script : found) {
    const std::string name = script.filename().string();
    const fs::path data = scratch / ("data-" + script.stem().string());
    try {
      fs::remove_all(data);
      fs::copy(sample, data, fs::copy_options::recursive);
      // Each run as a user of its own, without recovery copies: a picture's run leaves one
      // (it ends with the level unsaved) that the next run of the same folder would offer.
      fs::remove_all(scratch / "user");
      platform::user_folders_set_root(scratch / "user");
      host::HeadlessRun run;
      run.data_dir = data;
      run.start_dir = output;
      run.script = file_text(script);
      const int status = host::run_headless(run);
      if (status != STATUS_ENDED && status != STATUS_RAN_OUT)
        problems.push_back(name + ": the run ended with status " + std::to_string(status));
    } catch (const std::exception& failure) {
      problems.push_back(name + ": " + failure.what());
    }
    std::error_code ignored;
    fs::remove_all(data, ignored);
  }
  platform::user_folders_set_root({});
  std::error_code gone;
  fs::remove_all(scratch / "user", gone);
  // The whole sample level, as the README and the guide show what `tavix-level render` makes.
  std::ostringstream out, err;
  const fs::path level_picture = output / "images" / "sample-level-A1.png";
  if (leveltools::run_level_tool(
          {"render", (sample / "A1.mni").string(), "-o", level_picture.string()}, out, err) != 0)
    problems.push_back("sample-level-A1.png: " + err.str());
  diff_picture(sample, output, problems);
  std::error_code ignored;
  fs::remove_all(sample, ignored);
  return problems;
}

} // namespace docpictures
