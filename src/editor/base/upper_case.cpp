/*
 * Works on its own by-value copy, so the caller's string stays unchanged.
 */
#include "editor/base/upper_case.h"

namespace tavix {

std::string upper_case(std::string text) {
  for (char& character : text) {
    if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 'a' + 'A');
  }
  return text;
}

} // namespace tavix
