// Text in UTF-8 as the PC's screen shows it: code page 437 where the font has the glyph.
#include <string>

#include <gtest/gtest.h>

#include "platform/code_page_437.h"
#include "platform/screen.h"

namespace {

TEST(CodePage437Test, CharactersBecomeTheirCodesOrAQuestionMark) {
  const struct {
    const char* utf8;
    const char* shown;
  } cases[] = {
      {"A1.mni", "A1.mni"},
      {"J\xc3\xb6rg \xc3\xa9t\xc3\xa9 \xc3\x84", "J\x94rg \x82t\x82 \x8e"}, // Jörg été Ä
      {"\xc3\x9f\xc3\xbc", "\xe1\x81"},                                     // ßü
      {"\xe6\x97\xa5\xe6\x9c\xac", "??"}, // 日本: none in the PC's set
      {"a\tb\x7f", "a?b?"},               // control characters
      {"\xc3", "?"},                      // half a character
      {"\xc3"
       "A",
       "?A"},                      // half a character before a whole one: that one kept
      {"\xc2\x80", "?"},           // the least of two bytes: one character, one mark
      {"\xf4\x8f\xbf\xbf", "?"},   // the last in Unicode: one character, one mark
      {"\xc0\xaf", "??"},          // an overlong slash
      {"\xf0\x9f\x99\x82!", "?!"}, // beyond the first plane
      {"\xbf\xbf"
       "a",
       "??a"},                                // continuations without a lead: a mark each
      {"\xed\xa0\x80\xed\xbf\xbf", "??????"}, // surrogates, the first and the last: no characters
  };
  for (const auto& c : cases) EXPECT_EQ(platform::screen_text_of(c.utf8), c.shown) << c.utf8;
}

// Each character with the bytes it takes; a byte that starts none is taken alone.
TEST(CodePage437Test, ACodePointTakesItsOwnBytesAndABrokenOneItsFirstByteAlone) {
  const struct {
    const char* utf8;
    char32_t code_point;
    size_t bytes;
  } cases[] = {
      {"A", U'A', 1},
      {"\x7f", 0x7F, 1},
      {"\xc2\x80", 0x80, 2},
      {"\xdf\xbf", 0x7FF, 2},
      {"\xe0\xa0\x80", 0x800, 3},
      {"\xed\x9f\xbf", 0xD7FF, 3},
      {"\xee\x80\x80", 0xE000, 3},
      {"\xef\xbf\xbf", 0xFFFF, 3},
      {"\xf0\x90\x80\x80", 0x10000, 4},
      {"\xf4\x8f\xbf\xbf", 0x10FFFF, 4},
      {"\x80", 0xFFFD, 1},             // a continuation without a lead
      {"\xc1\xbf", 0xFFFD, 1},         // an overlong two-byte form
      {"\xe0\x9f\xbf", 0xFFFD, 1},     // an overlong three-byte form
      {"\xf0\x8f\xbf\xbf", 0xFFFD, 1}, // an overlong four-byte form
      {"\xed\xa0\x80", 0xFFFD, 1},     // a surrogate
      {"\xf4\x90\x80\x80", 0xFFFD, 1}, // past Unicode
      {"\xf5\x80\x80\x80", 0xFFFD, 1}, // leads that start no character
      {"\xf5\x80\x80", 0xFFFD, 1},
      {"\xf8\x88\x80\x80\x80", 0xFFFD, 1},
      {"\xff", 0xFFFD, 1},
      {"\xe2\x82", 0xFFFD, 1}, // cut short
      {"\xe2\x82"
       "A",
       0xFFFD, 1}, // cut short by a character of its own
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    const std::string text = std::string("x") + c.utf8;
    size_t at = 1;
    EXPECT_EQ(platform::next_code_point(text, at), c.code_point);
    EXPECT_EQ(at, 1 + c.bytes);
  }
}

TEST(CodePage437Test, EveryCodeShownHasAGlyphOfItsOwn) {
  std::string all;
  for (const char32_t code_point : platform::CODE_PAGE_437_HIGH) {
    std::string utf8;
    if (code_point < 0x800) {
      utf8 += static_cast<char>(0xC0 | (code_point >> 6));
    } else {
      utf8 += static_cast<char>(0xE0 | (code_point >> 12));
      utf8 += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (code_point & 0x3F));
    all += utf8;
  }
  const std::string shown = platform::screen_text_of(all);
  ASSERT_EQ(shown.size(), 128u);
  int with_glyph = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    const auto code = static_cast<unsigned char>(shown[i]);
    if (code == '?' || code == ' ') continue; // the font lacks it; no-break space
    EXPECT_EQ(code, 0x80 + i);
    const uint8_t* rows = platform::font_glyph(code);
    bool inked = false;
    for (int row = 0; row < 16; ++row) inked = inked || rows[row] != 0;
    EXPECT_TRUE(inked) << int(code);
    ++with_glyph;
  }
  EXPECT_GE(with_glyph, 64) << "the accented letters at least";
}

} // namespace
