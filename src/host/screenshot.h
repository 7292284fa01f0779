#pragma once
// The picture a `screenshot` step writes: the screen as the user sees it, optionally with
// the pointer and the brush's outline, cut to a rectangle and magnified, as an RGB PNG.
#include <cstdint>
#include <vector>

namespace host {

struct ScreenArea {
  int x = 0, y = 0, width = 0, height = 0;
};

struct ScreenshotOptions {
  bool pointer = false; // draw the pointer where the driver shows it (not while hidden)
  bool brush = false;   // draw the brush's outline as the window hosts do (not while hidden)
  ScreenArea area;      // width 0: the whole screen
  int scale = 1;        // every pixel becomes scale x scale pixels
};

constexpr int MAX_SCREENSHOT_SCALE = 4;

// True when the area lies wholly on the 640 x 480 screen and is not empty.
bool area_on_screen(const ScreenArea& area);

// The current screen as PNG bytes. The options must be valid (the script parser checks).
std::vector<uint8_t> screenshot_png(const ScreenshotOptions& options);

} // namespace host
