/*
 * Runs a table of strings through printable_text: control bytes and DEL must come back as visible
 * escapes, other text unchanged.
 */
#include "platform/printable_text.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintableText, ControlCharactersAreEscapedAndEverythingElseStays) {
  const struct {
    // A std::string, since one case holds a NUL byte inside its seven.
    std::string text;
    const char* shown;
  } cases[] = {
      {"/home/ann/levels/A1.mni", "/home/ann/levels/A1.mni"},
      {"caf\xc3\xa9 \\ \"quoted\"",
       "caf\xc3\xa9 \\ \"quoted\""}, // UTF-8, backslash and quotes as they are
      {"a\nb\rc\td", "a\\nb\\rc\\td"},
      {"\x1b[31mred", "\\u001b[31mred"},
      {std::string("nul\0end", 7), "nul\\u0000end"},
      {"del\x7f", "del\\u007f"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::printable_text(c.text), c.shown) << c.shown;
}

} // namespace
