#pragma once
// Whether two actor lists hold the same entries (type and cell) in the same order.
#include <vector>

#include "model/globals.h"

namespace tavix::test_support {

inline bool same_actors(const std::vector<ACTORRECORD>& a, const std::vector<ACTORRECORD>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].ID != b[i].ID || a[i].XPOSITION != b[i].XPOSITION || a[i].YPOSITION != b[i].YPOSITION)
      return false;
  return true;
}

} // namespace tavix::test_support
