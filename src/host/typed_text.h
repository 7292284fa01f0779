#pragma once
// Characters typed that the PC's keyboard cannot give (ä, é, 日 ...). The editor itself takes
// only the ASCII the machine's keyboard gives; the start screen's path line takes every
// character, since a folder's name may hold any. While it asks for them, the window hosts (and
// the headless script) hand each such character in here and push TYPED_TEXT_SCAN, an extended
// key no PC key gives, into the machine's keyboard in its place, so the order of keys holds.
#include <cstdint>
#include <string>

namespace host {

constexpr uint8_t TYPED_TEXT_SCAN = 0xFE;

// Whether characters beyond ASCII are wanted now; turning it off drops those not yet taken.
void typed_text_want(bool wanted);

// One typed character as UTF-8: a printable ASCII one goes into the machine's keyboard, any
// other into the typed text (when wanted). False when nothing was taken.
bool push_typed_character(const std::string& character);

// Each character of a UTF-8 text as push_typed_character() takes it, in order (an input
// method may hand over several at once). False when none was taken.
bool push_typed_text(const std::string& text);

// The character of the next TYPED_TEXT_SCAN key, "" when none is waiting.
std::string take_typed_character();

} // namespace host
