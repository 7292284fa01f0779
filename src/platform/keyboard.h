#pragma once
// Keyboard buffer: the host pushes keys, the program reads them without waiting
// (nothing, one character, or a zero character and a scan code) or waits for one.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/machine.h"

namespace platform {

// The characters the control keys give.
constexpr uint8_t KEY_ESC = 27;
constexpr uint8_t KEY_ENTER = 13;
constexpr uint8_t KEY_BACKSPACE = 8;
constexpr uint8_t KEY_TAB = 9;

// The scan codes of the extended keys (given after a zero character).
constexpr uint8_t SCAN_UP = 0x48;
constexpr uint8_t SCAN_DOWN = 0x50;
constexpr uint8_t SCAN_LEFT = 0x4B;
constexpr uint8_t SCAN_RIGHT = 0x4D;
constexpr uint8_t SCAN_HOME = 0x47;
constexpr uint8_t SCAN_END = 0x4F;
constexpr uint8_t SCAN_PGUP = 0x49;
constexpr uint8_t SCAN_PGDN = 0x51;
constexpr uint8_t SCAN_INS = 0x52;
constexpr uint8_t SCAN_DEL = 0x53;
constexpr uint8_t SCAN_F1 = 0x3B; // F1..F10 are 3Bh..44h

// Host side: an ordinary key (character != 0) or an extended key (character 0, scan code).
void keyboard_push(uint8_t character, uint8_t scan_code = 0);
size_t keyboard_pending();
void keyboard_clear();

// Program side. Each call is one keyboard poll.
// "" when no key is waiting, one character, or "\0" followed by the scan code.
std::string keyboard_inkey();
// Polls until a key arrives and consumes it. With no host and no key waiting the program
// ends (END_STATUS_NO_INPUT) instead of waiting for ever.
void keyboard_wait_key();
// One poll of the given source, then what keyboard_inkey gives (the line input's reads).
std::string keyboard_read(PollSource source);

} // namespace platform
