#pragma once
// Tells whether a file the editor read or wrote was changed since by another program (a second
// editor, a checkout, the level tool), by its size and a hash of its bytes.
#include <string>

#include "model/globals.h"

namespace tavix {

constexpr const char* CHANGED_ON_DISK_QUESTION = "File Changed On Disk - Overwrite Y/N";

// Notes what the plain name `name` in the game folder (found in any letter case) holds now.
void note_on_disk(FileOnDisk& watched, const std::string& name);
// True when `name` is the file watched and it holds other bytes than noted, or came or went.
bool changed_on_disk(const FileOnDisk& watched, const std::string& name);

} // namespace tavix
