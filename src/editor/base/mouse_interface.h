#pragma once
// The editor's operations over the mouse driver (interrupt 33h).
#include <cstdint>

namespace tavix {

int16_t MOUSEINI(); // function 0; -1 when a driver is present
void SHOWCURSOR();  // function 1
void HIDECURSOR();  // function 2
// Function 3: one flag per button (only the states 1, 2, 3 and 4 set any); ROW receives the
// pointer's y and COL its x, in screen pixels.
void MOUSEINFO(int16_t& RGT, int16_t& LFT, int16_t& CTR, int16_t& ROW, int16_t& COL);
// Function 3 too: whether any button, or any pair of them, is down.
bool mouse_button_down();
void MOVECURSOR(int16_t ROW, int16_t COL);   // function 4, to the top-left pixel of an 8 x 8 cell
void HORIZRANGE(int16_t min, int16_t max);   // function 7
void VERTRANGE(int16_t TOP, int16_t BOTTOM); // function 8

} // namespace tavix
