#pragma once
// Digits 3 pixels wide and 5 high, so that numbers fit inside one 8 x 8 cell.
#include <string>

#include "sampledata/picture.h"

namespace sampledata {

constexpr int DIGIT_WIDTH = 3;
constexpr int DIGIT_HEIGHT = 5;

// Width of text written in a row with one blank column between digits.
int tiny_text_width(const std::string& text);

// Draws the digits of text left to right from (x, y), one blank column apart; a
// character that is not a digit is skipped.
void draw_tiny_text(Picture& picture, int x, int y, const std::string& text, int8_t colour);

// Writes NUMBER centred in the box, in a row when it fits, else as a column of digits
// (one blank row apart when that fits, touching otherwise); when even that is too long,
// the lowest digits that fit are written.
void draw_tiny_number_in_box(Picture& picture, int x, int y, int w, int h, int number,
                             int8_t colour);

} // namespace sampledata
