// 3 x 5 pixel digits for tile, frame and marker numbers.
#include "sampledata/tiny_digits.h"

#include <algorithm>

namespace sampledata {

namespace {

// Each digit as five rows of three bits, leftmost pixel in bit 2.
constexpr uint8_t GLYPHS[10][DIGIT_HEIGHT] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

void draw_digit(Picture& picture, int x, int y, char digit, int8_t colour) {
  if (digit < '0' || digit > '9') return;
  // Only the set pixels of a glyph are written, so the picture behind the digit stays visible. The
  // mask 4 >> column starts at bit 2, the leftmost pixel.
  for (int row = 0; row < DIGIT_HEIGHT; ++row)
    for (int column = 0; column < DIGIT_WIDTH; ++column)
      if (GLYPHS[digit - '0'][row] & (4 >> column)) picture.set(x + column, y + row, colour);
}

int column_height(int digits, int gap) { return digits * DIGIT_HEIGHT + (digits - 1) * gap; }

} // namespace

int tiny_text_width(const std::string& text) {
  return text.empty() ? 0 : static_cast<int>(text.size()) * (DIGIT_WIDTH + 1) - 1;
}

void draw_tiny_text(Picture& picture, int x, int y, const std::string& text, int8_t colour) {
  for (size_t i = 0; i < text.size(); ++i)
    draw_digit(picture, x + static_cast<int>(i) * (DIGIT_WIDTH + 1), y, text[i], colour);
}

void draw_tiny_number_in_box(Picture& picture, int x, int y, int w, int h, int number,
                             int8_t colour) {
  std::string text = std::to_string(number);
  const int digits = static_cast<int>(text.size());
  // A box under 5 pixels high cannot hold one digit of a column, so it takes the row too. Leading
  // digits are then dropped until the row fits, but one digit stays however narrow the box is.
  if (tiny_text_width(text) <= w || h < DIGIT_HEIGHT) {
    while (tiny_text_width(text) > w && text.size() > 1) text.erase(0, 1);
    draw_tiny_text(picture, x + (w - tiny_text_width(text)) / 2, y + (h - DIGIT_HEIGHT) / 2, text,
                   colour);
    return;
  }
  const int gap = column_height(digits, 1) <= h ? 1 : 0;
  // A column of n digits needs n * 5 + (n - 1) * gap rows, which solved for n gives this quotient;
  // h is at least 5 here, so at least one digit is shown. For 123 in a box 8 wide and 16 high, the
  // spaced column needs 17 rows, so gap is 0 and 16 / 5 = 3 digits fit.
  const int shown = std::min(digits, (h + gap) / (DIGIT_HEIGHT + gap));
  text.erase(0, text.size() - static_cast<size_t>(shown));
  const int top = y + (h - column_height(shown, gap)) / 2;
  const int left = x + (w - DIGIT_WIDTH) / 2;
  for (int i = 0; i < shown; ++i)
    draw_digit(picture, left, top + i * (DIGIT_HEIGHT + gap), text[static_cast<size_t>(i)], colour);
}

} // namespace sampledata
