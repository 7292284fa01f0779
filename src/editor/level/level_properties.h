/*
 * Commands that reset, show or change the open level's properties, then redraw the view.
 */
#pragma once

namespace tavix {

void NEWLEVEL();
void LEVELINFO();
void CHANGEBACKGROUND();
void CHANGEMUSIC();

} // namespace tavix
