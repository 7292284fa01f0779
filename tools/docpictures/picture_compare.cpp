/*
 * Finds where two folders of PNG pictures disagree. Both folders are first reduced to sorted sets
 * of file names; names found in both are decoded by read_picture and compared by size, then by
 * pixels, and names found in one only are reported as such. Each check adds at most one line per
 * picture, and a picture that fails to decode becomes a line too, so one bad file does not stop
 * the rest.
 */
#include "docpictures/picture_compare.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

#include <png.h>

namespace docpictures {
namespace {

namespace fs = std::filesystem;

// A folder that is missing or cannot be listed gives an empty set rather than an exception, so
// every picture in the other folder is then reported as unmatched.
std::set<std::string> png_names(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code error;
  if (!fs::is_directory(folder, error)) return names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    if (entry.is_regular_file() && entry.path().extension() == ".png")
      names.insert(entry.path().filename().string());
  return names;
}

// Where two pictures of one size first differ, as "x, y".
std::string first_difference(const Picture& a, const Picture& b) {
  // Steps one whole pixel at a time and indexes b by a's length, so both pictures must have the
  // same size; the caller checks that first. In a picture 320 wide, a difference at byte 5128 is
  // pixel 1282, reported as "2, 4".
  for (size_t i = 0; i < a.rgba.size(); i += 4)
    if (std::memcmp(&a.rgba[i], &b.rgba[i], 4) != 0) {
      const size_t pixel = i / 4;
      return std::to_string(pixel % static_cast<size_t>(a.width)) + ", " +
             std::to_string(pixel / static_cast<size_t>(a.width));
    }
  return "";
}

} // namespace

std::optional<Picture> read_picture(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  // Must be set before PNG_IMAGE_SIZE, which works out the buffer from it. libpng converts
  // palette, grey and RGB files to these four bytes, so the file's own colour type does not matter
  // to the comparison.
  image.format = PNG_FORMAT_RGBA;
  Picture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return picture;
}

std::vector<std::string> compare_picture_folders(const fs::path& expected, const fs::path& actual) {
  std::vector<std::string> problems;
  const std::set<std::string> expected_names = png_names(expected);
  const std::set<std::string> actual_names = png_names(actual);
  for (const std::string& name : expected_names) {
    if (!actual_names.count(name)) {
      problems.push_back(name + ": no script makes it any more");
      continue;
    }
    const std::optional<Picture> old_picture = read_picture(expected / name);
    const std::optional<Picture> new_picture = read_picture(actual / name);
    if (!old_picture || !new_picture) {
      problems.push_back(name + ": cannot be decoded");
    } else if (old_picture->width != new_picture->width ||
               old_picture->height != new_picture->height) {
      problems.push_back(name + ": " + std::to_string(old_picture->width) + " x " +
                         std::to_string(old_picture->height) + " in the tree, " +
                         std::to_string(new_picture->width) + " x " +
                         std::to_string(new_picture->height) + " made now");
    } else if (old_picture->rgba != new_picture->rgba) {
      problems.push_back(name + ": differs from what its script makes now, first at pixel " +
                         first_difference(*old_picture, *new_picture));
    }
  }
  // The loop above walked the expected names only, so pictures that are new are found here.
  for (const std::string& name : actual_names)
    if (!expected_names.count(name))
      problems.push_back(name + ": made by a script but not in the tree");
  return problems;
}

} // namespace docpictures
