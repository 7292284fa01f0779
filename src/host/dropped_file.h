#pragma once
// A file dropped on the window (or the page), checked as a level-file argument is and handed
// to the editor, which opens it as "L" would or shows on its text line why not.
#include <filesystem>

namespace host {

void hand_dropped_file(const std::filesystem::path& file);

} // namespace host
