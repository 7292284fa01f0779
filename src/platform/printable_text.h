#pragma once
// Text for a message line: a name from the disk or the command line may hold a newline or
// another control character, which would split the message or steer the terminal.
#include <filesystem>
#include <string>

namespace platform {

// The text with each control character (bytes 0-31 and 127) written as an escape, as a JSON
// string writes it ("\n", "\r", "\t", else "\u001b"); every other byte as it is.
std::string printable_text(const std::string& text);
// One byte's escape as JSON writes it ("\n", "\r", "\t", else "\u001b"), appended to `out`:
// the one spelling of an escaped byte that messages and JSON text share.
void append_escaped_byte(std::string& out, unsigned char byte);
// The path as UTF-8, so escaped.
std::string printable_path(const std::filesystem::path& path);

} // namespace platform
