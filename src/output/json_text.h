#pragma once
#include <string>
#include <string_view>

namespace host {

// A JSON string literal for any bytes: quotes, backslashes and control characters escaped,
// bytes outside printable ASCII given as the code point of the same number.
std::string json_string(std::string_view text);

} // namespace host
