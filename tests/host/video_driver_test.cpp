// SDL's drivers that draw into memory only are no window, unless the user asked for them.
#include <gtest/gtest.h>

#include "host/video_driver.h"

namespace {

// A memory-only driver counts as asked for when its whole name, in either case, is an entry of the
// comma-separated request. So "x11,dummy" admits dummy, while "offscreen2" does not admit
// offscreen. Drivers such as x11 show a window with no request at all, which the null pointer
// stands for.
TEST(VideoDriverTest, OffscreenAndDummyDriversShowAWindowOnlyWhenAskedFor) {
  const struct {
    const char* driver;
    const char* requested;
    bool shows;
  } cases[] = {
      {"x11", nullptr, true},
      {"wayland", nullptr, true},
      {"offscreen", nullptr, false},
      {"dummy", nullptr, false},
      {"offscreen", "", false},
      {"offscreen", "x11", false},
      {"offscreen", "offscreen", true},
      {"dummy", "x11,dummy", true},
      {"dummy", "DUMMY", true},
      {"offscreen", "offscreen2", false},
      {"dummy", "x11,dummy,wayland", true},
      {"offscreen", "x11,wayland,offscreen", true},
      {"dummy", "x11,dummyx,wayland", false},
      {"dummy", ",dummy", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(host::driver_shows_window(c.driver, c.requested), c.shows)
        << c.driver << " with " << (c.requested ? c.requested : "nothing asked");
}

} // namespace
