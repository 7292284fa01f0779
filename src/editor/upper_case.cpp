/*
 * Upper-cases a to z in its own copy of the text; other characters stay.
 */
#include "editor/upper_case.h"

namespace tavix {

std::string UPPERCASE(std::string TEXT) {
  for (char& CHARACTER : TEXT) {
    if (CHARACTER >= 'a' && CHARACTER <= 'z') CHARACTER = static_cast<char>(CHARACTER - 'a' + 'A');
  }
  return TEXT;
}

} // namespace tavix
