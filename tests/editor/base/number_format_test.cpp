/*
 * Checks that number_text puts a blank or a minus first, then the digits and a closing blank: 511
 * gives " 511 ".
 */
#include "editor/base/number_format.h"
#include "support/editor_fixture.h"

namespace tavix::test_support {
namespace {

TEST(NumberFormat, SignPlaceDigitsAndTrailingBlank) {
  struct Case {
    int32_t value;
    const char* text;
  };
  for (const Case& c : {Case{0, " 0 "}, Case{12, " 12 "}, Case{-5, "-5 "}, Case{511, " 511 "}})
    EXPECT_EQ(number_text(c.value), c.text) << c.value;
}

} // namespace
} // namespace tavix::test_support
