#pragma once
// What the screen cannot say, on stderr: why a save or the library failed, why the program
// cannot start. One line each, whatever names it holds.
#include <string>

namespace tavix {

// "tavix-edit: MESSAGE" and a newline on stderr, each control character in the message (a
// path's newline or escape) written as an escape.
void print_message_line(const std::string& message);

} // namespace tavix
