#pragma once
#include <string>

namespace tavix {

// ASCII upper case: only "a".."z" change, so the scan code of an extended key is
// upper-cased like any other character and bytes above 127 stay as they are.
std::string upper_case(std::string text);

} // namespace tavix
