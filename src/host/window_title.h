#pragma once
// The title of the editor's window, the same in every window host: the program's name, the
// open level's file and a marker while it has changes not yet saved.
#include <string>

namespace host {

// "Tavix Edit - A1.mni", with " *" after it while unsaved; the name alone without a level.
std::string window_title(const std::string& level_file, bool saved);

// The title for the editor's state now; a new level not yet saved under a number is
// "new level".
std::string window_title();

} // namespace host
