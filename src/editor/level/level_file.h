#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tavix {

// Loads the level named by TAVIX (offering its recovery copy), puts the view at (0, 0) and
// draws it.
void SELECTLEVEL();
// Reads one level file into LEVEL, LEVELDATA and ACTOR, or reports a missing file.
void LOADLEVEL(const std::string& FILENAME);
// Makes the level file's bytes the open level (LEVEL, LEVELDATA, ACTOR), with an empty history
// of its own; the saved mark is the caller's. The screen is cleared for the redraw.
void use_level_bytes(const std::vector<uint8_t>& bytes);
// Writes the open level under the name TAVIX gives. Returns false when the file could not
// be written; the old file is then untouched and LEVELSAVED keeps its value.
bool SAVELEVEL();

} // namespace tavix
