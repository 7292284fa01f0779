#pragma once
// What the quit and load commands share with the save commands.

namespace tavix {

constexpr const char* SAVED_MESSAGE = "Level Saved - Press Any Key";
constexpr const char* SAVE_FAILED_MESSAGE = "Save Failed - Press Any Key";

// TRUE while the open level differs from what was last loaded or saved (LEVELSAVED).
bool save_wanted();

// When save_wanted, asks "Save Y/N" on the cleared text line and saves on "y", through the
// save-as prompts for a new level. FALSE when that
// save failed: the failure has been shown, a key waited for and the text line redrawn, and
// the caller goes back to editing so that the changes in memory are not lost.
bool offer_save();

} // namespace tavix
