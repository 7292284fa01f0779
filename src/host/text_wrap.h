#pragma once
// Messages broken into lines at blanks, for a dialog or a screen of a given width.
#include <string>
#include <vector>

namespace host {

// The words of `text` in lines of at most `width` characters (a longer word, such as a
// path, gets a line of its own and is cut where it must be).
std::vector<std::string> wrap_text(const std::string& text, size_t width);

} // namespace host
