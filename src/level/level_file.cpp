#include "level/level_file.h"

namespace tavix {

void SELECTLEVEL() {}
void LOADLEVEL(const std::string& FILENAME) { (void)FILENAME; }
bool SAVELEVEL() { return false; }

} // namespace tavix
