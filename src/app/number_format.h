#pragma once
#include <cstdint>
#include <string>

namespace tavix {

// The one on-screen number format: a blank in place of the sign of a number that is not
// negative ("-" otherwise), the digits, one trailing blank. NUMBERTEXT(12) is " 12 ".
std::string NUMBERTEXT(int32_t value);

} // namespace tavix
