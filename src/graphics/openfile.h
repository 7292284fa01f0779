#pragma once
#include <string>

namespace tavix {

// When several files of the current directory match FILENAME in all but the case of their
// letters and none exactly, so that the file services refuse the name, says so once on
// stderr with the candidates: the screen's own message can only say "not found".
void report_if_ambiguous(const std::string& FILENAME);

// Opens FILENAME as file #1 at position 0 when it is a regular file (or a link to one) and
// not empty. Otherwise no file stays open and false comes back; an empty regular file is
// deleted, anything else under the name (directory, FIFO, device, link) is left alone.
bool open_existing_file(const std::string& FILENAME);

// Opens a game resource file as file #1 at position 0, or, when it is missing or empty,
// deletes it, prints its "not found" message, waits for a key and ends the program.
void OPENFILE(const std::string& FILENAME);

} // namespace tavix
