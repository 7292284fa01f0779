#pragma once
#include <string>

namespace tavix {

// Opens a game resource file as file #1 at position 0, or, when it is missing or empty,
// deletes it, prints its "not found" message, waits for a key and ends the program.
void OPENFILE(const std::string& FILENAME);

} // namespace tavix
