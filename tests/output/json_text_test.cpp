// Text in the state dump: a JSON string for any bytes a level or a screen holds.
#include <string>

#include <gtest/gtest.h>

#include "output/json_text.h"

namespace {

TEST(JsonTextTest, QuotesBackslashesAndBytesBeyondPrintableAsciiAreEscaped) {
  const struct {
    std::string text, json;
  } cases[] = {
      {"", "\"\""},
      {"A", "\"A\""},
      {"A1.mni", "\"A1.mni\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"C:\\GAME", "\"C:\\\\GAME\""},
      {std::string("a\0b", 3), "\"a\\u0000b\""},
      {"\n\x1f~\x7f", "\"\\n\\u001f~\\u007f\""},
      {"\x94", "\"\\u0094\""}, // the code point of the same number, whatever the font shows
  };
  for (const auto& c : cases) EXPECT_EQ(host::json_string(c.text), c.json) << c.text;
}

} // namespace
