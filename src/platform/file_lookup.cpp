// What both systems' lookups share: how names compare and how a tie is told.
#include "platform/file_lookup.h"

namespace platform {

namespace {
char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
} // namespace

bool names_match(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (folded(a[i]) != folded(b[i])) return false;
  return true;
}

std::string candidates_text(const FoundName& found) {
  std::string text;
  for (const std::string& candidate : found.candidates)
    text += (text.empty() ? "" : ", ") + candidate;
  return text;
}

std::string ambiguity_text(const FoundName& found) {
  return "several files match it and none exactly (" + candidates_text(found) +
         "); rename all but one";
}

} // namespace platform
