#pragma once
// A small fixed-seed generator, so that every run draws the same speckles and stars.
#include <cstdint>

namespace sampledata {

class SeededRandom {
public:
  explicit SeededRandom(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

  // xorshift32: plenty for art, identical on every platform.
  uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // A number in 0..bound-1.
  int below(int bound) { return static_cast<int>(next() % static_cast<uint32_t>(bound)); }

private:
  uint32_t state_;
};

} // namespace sampledata
