// tavix-icon DIR: writes the program's icon in the sizes a desktop asks for, as
// DIR/tavix-edit-size.png.
#include <iostream>
#include <string>

#include "icon/icon_art.h"
#include "output/png_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tavix-icon DIR\n";
    return 2;
  }
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const std::filesystem::path file =
        std::filesystem::path(argv[1]) / ("tavix-edit-" + std::to_string(size) + ".png");
    if (!host::write_file_replacing(file, host::encode_png_rgb(size, size, icon::draw_icon(size).data()))) {
      std::cerr << "tavix-icon: cannot write " << file.string() << "\n";
      return 1;
    }
  }
  return 0;
}
