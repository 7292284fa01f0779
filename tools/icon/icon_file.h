#pragma once
// A Windows icon file (.ico) holding PNG pictures, one per size, as Windows reads them for a
// program's icon resource.
#include <cstdint>
#include <vector>

namespace icon {

struct IconPicture {
  int size = 0;             // width and height, 1..256
  std::vector<uint8_t> png; // the picture's PNG file
};

std::vector<uint8_t> icon_file(const std::vector<IconPicture>& pictures);

} // namespace icon
