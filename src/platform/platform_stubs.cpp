// Placeholder bodies so the tree links while the real platform is written; each file
// that implements a header replaces its part here.
#include "platform/screen.h"

namespace platform {

void screen_clear() {}
void text_locate(int, int) {}
int text_row() { return 1; }
int text_column() { return 1; }
void text_print(std::string_view) {}
void text_newline() {}
void text_print_line(std::string_view) {}
void text_tab() {}
std::string text_input(bool, bool) { return {}; }
void draw_rectangle(int, int, int, int, uint8_t) {}
static const uint8_t blank_glyph[16] = {};
const uint8_t* font_glyph(unsigned char) { return blank_glyph; }
uint8_t screen_pixel(int, int) { return 0; }
void screen_to_indexed(uint8_t*) {}
void screen_to_rgb(uint32_t*) {}

} // namespace platform
