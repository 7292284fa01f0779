#include <gtest/gtest.h>
#include "platform/outside.h"

namespace {

using namespace platform;

// A build with no system services (a test, a page without storage) asks as any other: it is
// told there is nothing there rather than failing.
TEST(OutsideTest, WithoutAnOutsideEveryRequestIsRefused) {
  set_outside(nullptr);
  EXPECT_FALSE(outside_available());
  EXPECT_EQ(start_program({"true"}).outcome, ProgramStartOutcome::NotAvailable);
  EXPECT_FALSE(read_setting("colours").has_value());
  EXPECT_FALSE(write_setting("colours", "1"));
}

} // namespace
