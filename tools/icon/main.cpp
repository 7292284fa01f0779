// tavix-icon DIR: writes the program's icon in the sizes a desktop asks for, as
// DIR/tavix-edit-size.png. tavix-icon --ico FILE: the same pictures in one Windows icon file.
#include <iostream>
#include <string>

#include "output/icon_art.h"
#include "icon/icon_file.h"
#include "output/png_writer.h"

namespace {

constexpr int SIZES[] = {16, 32, 48, 64, 128, 256};

std::vector<uint8_t> picture(int size) {
  return host::encode_png_rgb(size, size, icon::draw_icon(size).data());
}

bool write(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  if (host::write_file_replacing(file, bytes)) return true;
  std::cerr << "tavix-icon: cannot write " << file.string() << "\n";
  return false;
}

} // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--ico") {
    std::vector<icon::IconPicture> pictures;
    for (int size : SIZES) pictures.push_back({size, picture(size)});
    return write(argv[2], icon::icon_file(pictures)) ? 0 : 1;
  }
  if (argc != 2) {
    std::cerr << "usage: tavix-icon DIR | tavix-icon --ico FILE\n";
    return 2;
  }
  for (int size : SIZES)
    if (!write(std::filesystem::path(argv[1]) / ("tavix-edit-" + std::to_string(size) + ".png"),
               picture(size)))
      return 1;
  return 0;
}
