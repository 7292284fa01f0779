#pragma once
// The scale a window opens at. A window larger than the screen would be cut off, with parts
// of the editor out of reach, so a scale asked for that does not fit gives way to the
// largest that does, and the user is told.
#include <ostream>

namespace host {

// `asked`: the --scale given, 0 for none; `fitting`: the largest whole scale the screen takes
// (at least 1), 0 when the system cannot tell. The note on a scale that gives way goes to
// `messages`.
int window_scale(int asked, int fitting, std::ostream& messages);

} // namespace host
