#pragma once
// Tests of the sample data set: each starts with a fresh copy of it in dir().
#include <cstdint>
#include <string>
#include <vector>

#include "support/editor_fixture.h"

namespace tavix::test_support {

class SampleDataTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    install_sample_data();
  }

  // The whole text screen, rows 1..30, one line each.
  static std::string screen_text() {
    std::string text;
    for (int row = 1; row <= 30; ++row) text += text_row(row) + "\n";
    return text;
  }

  static uint16_t word_at(const std::vector<uint8_t>& bytes, size_t offset) {
    return static_cast<uint16_t>(bytes.at(offset) | (bytes.at(offset + 1) << 8));
  }
};

} // namespace tavix::test_support
