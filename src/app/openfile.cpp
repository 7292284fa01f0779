#include "app/openfile.h"

namespace tavix {

void OPENFILE(const std::string& FILENAME) { (void)FILENAME; }

} // namespace tavix
