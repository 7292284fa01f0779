#pragma once
#include <cstdint>

namespace tavix {

void CLEARTEXTLINE();
void PRINTTEXT();
void PRINTCOOR(int16_t X, int16_t Y);
// Clears the text line, shows message and waits for a key; redrawing the line is the
// caller's business.
void report_on_text_line(const char* message);

} // namespace tavix
