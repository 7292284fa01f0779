/*
 * Entry points of the library screen: its loop, drawing, stamping and block pickup.
 */
#pragma once
#include <cstdint>

namespace tavix {

void SELECTLIBRARY();
void DRAWLIBRARY();
void PUTBUFFERLIBRARY(int16_t X, int16_t Y);
void BUFFERLIBRARY();

} // namespace tavix
