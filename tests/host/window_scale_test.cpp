// The scale a window opens at: the one asked for where the screen takes it, else the largest
// that fits and a note saying so; where the screen's size is unknown, the one asked for.
#include <gtest/gtest.h>

#include <sstream>

#include "host/window_scale.h"

namespace {

TEST(WindowScaleTest, TheScaleAskedForUnlessTheScreenCannotTakeIt) {
  const struct {
    const char* what;
    int asked, fitting;
    int scale;
    bool told;
  } cases[] = {
      {"none asked: the largest that fits", 0, 3, 3, false},
      {"one that fits", 2, 3, 2, false},
      {"the largest that fits", 3, 3, 3, false},
      {"one too large gives way", 4, 3, 3, true},
      {"screen unknown, none asked", 0, 0, 1, false},
      {"screen unknown, one asked", 4, 0, 4, false},
  };
  for (const auto& c : cases) {
    std::ostringstream messages;
    EXPECT_EQ(host::window_scale(c.asked, c.fitting, messages), c.scale) << c.what;
    EXPECT_EQ(!messages.str().empty(), c.told) << c.what << ": " << messages.str();
  }
  std::ostringstream messages;
  host::window_scale(4, 3, messages);
  EXPECT_EQ(messages.str(),
            "tavix-edit: --scale 4 makes the window larger than the screen; it "
            "opens at scale 3\n");
}

} // namespace
