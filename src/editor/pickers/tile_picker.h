/*
 * The picker commands set the pointer's range before calling SELECTTILES or SELECTMASKTILES.
 */
#pragma once

namespace tavix {

void SELECTTILES();
void DRAWTILES();
void SELECTMASKTILES();
void DRAWMASKTILES();

} // namespace tavix
