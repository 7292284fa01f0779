#pragma once
#include <string>

namespace tavix {

// Opens FILENAME as file #1 at position 0 when it exists and is not empty. Otherwise no
// file stays open, the empty file that opening made (or found) is deleted, and false comes
// back; a file that could not be opened at all is left alone.
bool open_existing_file(const std::string& FILENAME);

// Opens a game resource file as file #1 at position 0, or, when it is missing or empty,
// deletes it, prints its "not found" message, waits for a key and ends the program.
void OPENFILE(const std::string& FILENAME);

} // namespace tavix
