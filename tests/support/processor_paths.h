#pragma once
// Runs a test body once on each of the platform's processor paths this machine allows, the
// narrower ones too, so that a machine with AVX2 tests the SSE2 and the plain paths as well.
#include <gtest/gtest.h>

#include <string>

#include "platform/processor_features.h"

namespace tavix::test_support {

inline const char* processor_path_name(platform::ProcessorPaths paths) {
  switch (paths) {
    case platform::ProcessorPaths::PLAIN:
      return "plain path";
    case platform::ProcessorPaths::SSE2:
      return "SSE2 path";
    case platform::ProcessorPaths::AVX2:
      return "AVX2 path";
  }
  return "?";
}

// body() on the widest path first, then each narrower one; the paths widened again after.
template <typename Body> void on_every_processor_path(Body body) {
  using platform::ProcessorPaths;
  platform::narrow_processor_paths(ProcessorPaths::AVX2);
  const ProcessorPaths widest = platform::processor_paths();
  for (ProcessorPaths paths : {ProcessorPaths::AVX2, ProcessorPaths::SSE2, ProcessorPaths::PLAIN}) {
    if (paths > widest) continue;
    platform::narrow_processor_paths(paths);
    SCOPED_TRACE(processor_path_name(paths));
    body();
  }
  platform::narrow_processor_paths(ProcessorPaths::AVX2);
}

} // namespace tavix::test_support
