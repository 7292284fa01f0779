#pragma once
// Compares two folders of PNG pictures by their decoded pixels, so that a picture written
// again with other compression (or by another encoder) still counts as the same.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace docpictures {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba; // 4 bytes a pixel, row by row
};

// nullopt when the file cannot be read or is no PNG.
std::optional<Picture> read_picture(const std::filesystem::path& file);

// One line per difference: a picture only in one folder, one that cannot be decoded, one
// whose size or pixels differ. Empty when both folders hold the same pictures.
std::vector<std::string> compare_picture_folders(const std::filesystem::path& expected,
                                                 const std::filesystem::path& actual);

} // namespace docpictures
