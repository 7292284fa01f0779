#pragma once
// The recovery copy of unsaved work (recovery_file.h has its file): while the open level has
// changes no save has written, a copy of the bytes a save would write is kept in the user's
// state folder, so a crash, a signal or the end of the desktop session loses at most the last
// second. A save, or the user's choice to drop the changes, removes it; every other end keeps
// it, and opening the level again offers it back.

namespace tavix {

// Milliseconds between two looks at the level: at most one copy a second, and every change
// in a copy within a second.
constexpr unsigned RECOVERY_INTERVAL_MS = 1000;

// The open level has unsaved changes: what a copy is kept for. A new level's copy is one per
// game folder, under no level name.
bool recovery_copy_wanted();
// A copy is wanted, or one is kept that must go (the level is back to its saved state).
bool recovery_copy_due();
// Called by the hosts at every poll with a steady clock: while the level has unsaved changes,
// looks at it at most once every RECOVERY_INTERVAL_MS and writes the copy when it changed.
void keep_recovery_copy(unsigned long long now_ms);
// Writes the copy now when the level has unsaved changes the copy lacks: a signal, the end of
// the session or of a script ends the program, which keeps it.
void write_recovery_copy_now();
// The level was saved, or the user chose to drop its changes: its copy goes.
void drop_recovery_copy();
// After a level was opened: when a copy of it is kept that differs from the file, asks on the
// text line whether to recover it; "y" opens it as unsaved work, anything else removes it. A
// damaged copy, or one of another folder or level, is never opened: it is set aside with a
// line on stderr.
void offer_recovery();
// At the editor's start, when no unsaved work is open: when a new level's copy is kept for the
// game folder, asks whether to recover it; "y" opens it as an unsaved new level, anything else
// removes it. A damaged or foreign copy is set aside as above.
void offer_new_level_recovery();

} // namespace tavix
