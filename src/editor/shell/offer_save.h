#pragma once
// What the quit and load commands share with the save commands.

namespace tavix {

constexpr const char* SAVED_MESSAGE = "Level Saved - Press Any Key";
constexpr const char* SAVE_FAILED_MESSAGE = "Save Failed - Press Any Key";

// TRUE while the open level differs from what was last loaded or saved (LEVELSAVED).
bool save_wanted();

// SAVELEVEL, after asking first when the file changed on disk since it was loaded or saved;
// FALSE when nothing was written.
bool save_confirmed();

// When save_wanted, asks "Save Y/N" on the cleared text line and saves on "y", through the
// save-as prompts for a new level, asking first when the file changed on disk; anything else
// drops the changes and their recovery copy. FALSE when that save failed or the changed file
// was not to be overwritten: the failure has been shown, a key waited for and the text line
// redrawn, and
// the caller goes back to editing so that the changes in memory are not lost.
bool offer_save();

// What every command that replaces the open level does first ("L", "N"): clears the text
// line and, when save_wanted, offers the save and clears it again. FALSE when the save
// failed, and the caller then goes back to editing.
bool offer_save_first();

} // namespace tavix
