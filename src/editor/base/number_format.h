#pragma once
#include <cstdint>
#include <string>

namespace tavix {

// The one on-screen number format: a blank in place of the sign of a number that is not
// negative ("-" otherwise), the digits, one trailing blank. number_text(12) is " 12 ".
std::string number_text(int32_t value);

} // namespace tavix
