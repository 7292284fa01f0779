#pragma once
// The mouse pointer as the window host draws it over a presented frame (never into video
// memory): a small arrow with its tip at the pointer position; and under it the outline of
// the brush's footprint that the editor asks for (brush_outline in model/globals.h).
#include <cstdint>
#include <optional>

namespace host {

constexpr int POINTER_WIDTH = 11;
constexpr int POINTER_HEIGHT = 17;

// Draws into a frame of 0x00RRGGBB pixels, clipped to it.
void draw_pointer(uint32_t* frame, int width, int height, int x, int y);

constexpr uint32_t BRUSH_OUTLINE_COLOUR = 0xFFFF55; // the palette's yellow

// Screen pixels from (x, y), width x height of them.
struct OutlineBox {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const OutlineBox& other) const {
    return x == other.x && y == other.y && width == other.width && height == other.height;
  }
};

// The outline for a pointer at (x, y): the editor's box placed on the pointer's cell and cut
// to the level view. Nothing while the editor shows none, V has it off, the pointer is above
// the view or nothing of it is left on the view.
std::optional<OutlineBox> brush_outline_box(int x, int y);
// Draws the outline for a pointer at (x, y), if any, one pixel wide, clipped to the frame.
void draw_brush_outline(uint32_t* frame, int width, int height, int x, int y);

} // namespace host
