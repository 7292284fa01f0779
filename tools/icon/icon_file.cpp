/*
 * Builds the icon file in memory in one pass over the sizes and one over the data: a header, one
 * fixed-size entry per picture, then the PNG files end to end. Each entry holds the offset of its
 * picture, so both passes must keep the same order.
 */
#include "icon/icon_file.h"

namespace icon {
namespace {

void put_word(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

// Low word first, as put_word puts the low byte first: 0x00012345 becomes 45 23 01 00.
void put_dword(std::vector<uint8_t>& out, uint32_t value) {
  put_word(out, value & 0xFFFF);
  put_word(out, value >> 16);
}

} // namespace

std::vector<uint8_t> icon_file(const std::vector<IconPicture>& pictures) {
  constexpr uint32_t header_size = 6, entry_size = 16;
  std::vector<uint8_t> out;
  put_word(out, 0); // reserved
  put_word(out, 1); // an icon, not a cursor
  put_word(out, static_cast<uint32_t>(pictures.size()));
  // The first picture starts right after the last entry: with six pictures, at 6 + 16 * 6 = 102.
  uint32_t offset = header_size + entry_size * static_cast<uint32_t>(pictures.size());
  for (const IconPicture& picture : pictures) {
    out.push_back(static_cast<uint8_t>(picture.size % 256)); // 0 stands for 256
    out.push_back(static_cast<uint8_t>(picture.size % 256));
    out.push_back(0);  // no palette
    out.push_back(0);  // reserved
    put_word(out, 1);  // colour planes
    put_word(out, 32); // bits per pixel
    put_dword(out, static_cast<uint32_t>(picture.png.size()));
    put_dword(out, offset);
    offset += static_cast<uint32_t>(picture.png.size());
  }
  for (const IconPicture& picture : pictures)
    out.insert(out.end(), picture.png.begin(), picture.png.end());
  return out;
}

} // namespace icon
