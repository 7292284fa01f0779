#pragma once
// What the quit and load commands share with the save commands.

namespace tavix {

constexpr const char* SAVEDMESSAGE = "Level Saved - Press Any Key";
constexpr const char* SAVEFAILEDMESSAGE = "Save Failed - Press Any Key";

// TRUE while the open level has a number and changes that no save has written.
bool SAVEWANTED();

// When SAVEWANTED, asks "Save Y/N" on the cleared text line and saves on "y". FALSE when that
// save failed: the failure has been shown, a key waited for and the text line redrawn, and
// the caller goes back to editing so that the changes in memory are not lost.
bool OFFERSAVE();

} // namespace tavix
