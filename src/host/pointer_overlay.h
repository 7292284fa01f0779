#pragma once
// The mouse pointer as the window host draws it over a presented frame (never into video
// memory): a small arrow with its tip at the pointer position.
#include <cstdint>

namespace host {

constexpr int POINTER_WIDTH = 11;
constexpr int POINTER_HEIGHT = 17;

// Draws into a frame of 0x00RRGGBB pixels, clipped to it.
void draw_pointer(uint32_t* frame, int width, int height, int x, int y);

} // namespace host
