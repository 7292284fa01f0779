#pragma once
// Backdrop pictures of 320 x 200 pixels, one look per file name.
#include <string>

#include "sampledata/picture.h"

namespace sampledata {

constexpr int BACKDROP_WIDTH = 320;
constexpr int BACKDROP_HEIGHT = 200;
constexpr int BACKDROP_FILE_BYTES = 32000;

// The picture for a backdrop file: the theme follows the name (sky, forest, mountains,
// ice, stars, cave, machines, city), the details follow a seed taken from the name.
Picture backdrop_picture(const std::string& file_name);

// The file: 25 bands of 40 solid-tile images, left to right, bands top to bottom.
Bytes backdrop_file(const Picture& picture);

} // namespace sampledata
