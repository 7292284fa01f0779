#pragma once
#include <string>

namespace tavix {

// Loads the level named by TAVIX, puts the view at (0, 0) and draws it.
void SELECTLEVEL();
// Reads one level file into LEVEL, LEVELDATA and ACTOR, or reports a missing file.
void LOADLEVEL(const std::string& FILENAME);
// Writes the open level under the name TAVIX gives. Returns false when the file could not
// be written; the old file is then untouched and LEVELSAVED keeps its value.
bool SAVELEVEL();

} // namespace tavix
