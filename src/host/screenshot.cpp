/*
 * Turns the current screen into PNG bytes. The whole screen is first converted to RGB in a private
 * buffer, the overlays are drawn there at the mouse's screen position, and only then is the area
 * cut out and magnified, so the overlays are cropped and scaled with the picture.
 */
#include "host/screenshot.h"

#include <cstddef>

#include "host/pointer_overlay.h"
#include "output/png_writer.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/vga.h"

namespace host {

// The far edges are exclusive: on a screen 640 wide, x 600 with width 40 fits and width 41 does
// not.
bool area_on_screen(const ScreenArea& area) {
  return area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 &&
         area.x + area.width <= platform::SCREEN_WIDTH &&
         area.y + area.height <= platform::SCREEN_HEIGHT;
}

std::vector<uint8_t> screenshot_png(const ScreenshotOptions& options) {
  constexpr int width = platform::SCREEN_WIDTH;
  constexpr int height = platform::SCREEN_HEIGHT;
  std::vector<uint32_t> screen(static_cast<size_t>(width) * height);
  platform::screen_to_rgb(screen.data());
  const platform::MouseState& mouse = platform::mouse_state();
  // The outline goes first so that the arrow covers it where they overlap.
  if (options.brush && platform::mouse_pointer_visible())
    draw_brush_outline(screen.data(), width, height, mouse.x, mouse.y);
  if (options.pointer && platform::mouse_pointer_visible())
    draw_pointer(screen.data(), width, height, mouse.x, mouse.y);

  const ScreenArea area = options.area.width > 0 ? options.area : ScreenArea{0, 0, width, height};
  const int scale = options.scale;
  const int out_width = area.width * scale;
  const int out_height = area.height * scale;
  std::vector<uint32_t> picture(static_cast<size_t>(out_width) * static_cast<size_t>(out_height));
  for (int y = 0; y < out_height; ++y) {
    // Integer division repeats pixels: at scale 2, output rows 0 and 1 both read the area's row 0.
    const uint32_t* source =
        screen.data() + static_cast<size_t>(area.y + y / scale) * width + area.x;
    uint32_t* target = picture.data() + static_cast<size_t>(y) * static_cast<size_t>(out_width);
    for (int x = 0; x < out_width; ++x) target[x] = source[x / scale];
  }
  return encode_png_rgb(out_width, out_height, picture.data());
}

} // namespace host
