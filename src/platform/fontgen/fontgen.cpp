// Build-time tool: turns a gzipped PSF console font (8 x 16) into a C++ glyph table indexed
// by character code, so the program carries its font and reads nothing at run time.
// Usage: fontgen <font.psf.gz> <output.cpp>
// Codes 32..126 take the glyph the font's Unicode table gives for that ASCII code point
// (without a table, the glyph at that index); codes 128..255 the glyph it gives for the code
// page 437 character of that code, where the font has one (with a table only); every other
// code is blank.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/code_page_437.h"

namespace {

constexpr int GLYPH_ROWS = 16;

struct Font {
  uint32_t glyph_count = 0;
  uint32_t glyph_bytes = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  size_t glyphs_offset = 0;
  std::map<uint32_t, uint32_t> glyph_of_code_point; // empty without a Unicode table
};

[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "fontgen: %s\n", message.c_str());
  std::exit(1);
}

std::vector<uint8_t> gunzip(const char* path) {
  gzFile file = gzopen(path, "rb");
  if (!file) fail(std::string("cannot open ") + path);
  std::vector<uint8_t> data;
  uint8_t chunk[16384];
  int got;
  while ((got = gzread(file, chunk, sizeof chunk)) > 0) data.insert(data.end(), chunk, chunk + got);
  const bool failed = got < 0;
  gzclose(file);
  if (failed) fail(std::string("cannot decompress ") + path);
  return data;
}

uint32_t little_endian(const std::vector<uint8_t>& data, size_t at, int bytes) {
  if (at + bytes > data.size()) fail("truncated font header");
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | data[at + i];
  return value;
}

// The first code point of a UTF-8 sequence at `at`; advances `at` past it.
uint32_t next_utf8(const std::vector<uint8_t>& data, size_t& at, size_t end) {
  const uint8_t lead = data[at++];
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  uint32_t value = extra == 0 ? lead : lead & (0x3F >> extra);
  while (extra-- > 0 && at < end) value = (value << 6) | (data[at++] & 0x3F);
  return value;
}

Font parse_psf1(const std::vector<uint8_t>& data) {
  Font font;
  const uint8_t mode = data[2];
  font.glyph_count = (mode & 0x01) ? 512 : 256;
  font.glyph_bytes = data[3];
  font.width = 8;
  font.height = data[3];
  font.glyphs_offset = 4;
  size_t at = font.glyphs_offset + size_t(font.glyph_count) * font.glyph_bytes;
  if (at > data.size()) fail("truncated glyph data");
  if (mode & 0x06) { // a Unicode table: per glyph 16-bit code points, FFFEh starts a sequence
    for (uint32_t glyph = 0; glyph < font.glyph_count && at + 1 < data.size(); ++glyph) {
      bool in_sequence = false;
      while (at + 1 < data.size()) {
        const uint32_t unit = little_endian(data, at, 2);
        at += 2;
        if (unit == 0xFFFF) break;
        if (unit == 0xFFFE)
          in_sequence = true;
        else if (!in_sequence)
          font.glyph_of_code_point.emplace(unit, glyph);
      }
    }
  }
  return font;
}

Font parse_psf2(const std::vector<uint8_t>& data) {
  Font font;
  font.glyphs_offset = little_endian(data, 8, 4);
  const uint32_t flags = little_endian(data, 12, 4);
  font.glyph_count = little_endian(data, 16, 4);
  font.glyph_bytes = little_endian(data, 20, 4);
  font.height = little_endian(data, 24, 4);
  font.width = little_endian(data, 28, 4);
  size_t at = font.glyphs_offset + size_t(font.glyph_count) * font.glyph_bytes;
  if (at > data.size()) fail("truncated glyph data");
  if (flags & 0x01) { // a Unicode table: per glyph UTF-8 code points, FEh starts a sequence
    for (uint32_t glyph = 0; glyph < font.glyph_count && at < data.size(); ++glyph) {
      bool in_sequence = false;
      while (at < data.size() && data[at] != 0xFF) {
        if (data[at] == 0xFE) {
          in_sequence = true;
          ++at;
          continue;
        }
        const uint32_t code_point = next_utf8(data, at, data.size());
        if (!in_sequence) font.glyph_of_code_point.emplace(code_point, glyph);
      }
      ++at;
    }
  }
  return font;
}

Font parse(const std::vector<uint8_t>& data) {
  if (data.size() >= 4 && data[0] == 0x36 && data[1] == 0x04) return parse_psf1(data);
  if (data.size() >= 32 && data[0] == 0x72 && data[1] == 0xB5 && data[2] == 0x4A && data[3] == 0x86)
    return parse_psf2(data);
  fail("not a PSF font");
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 3) fail("usage: fontgen <font.psf.gz> <output.cpp>");
  const std::vector<uint8_t> data = gunzip(argv[1]);
  const Font font = parse(data);
  if (font.width != 8 || font.height != GLYPH_ROWS || font.glyph_bytes != GLYPH_ROWS)
    fail("the font is not 8 x 16");

  uint8_t table[256][GLYPH_ROWS] = {};
  for (uint32_t code = 32; code <= 126; ++code) {
    uint32_t glyph = code;
    if (!font.glyph_of_code_point.empty()) {
      const auto found = font.glyph_of_code_point.find(code);
      if (found == font.glyph_of_code_point.end()) {
        if (code == ' ') continue; // a blank cell either way
        fail("the font has no glyph for ASCII code " + std::to_string(code));
      }
      glyph = found->second;
    }
    const uint8_t* rows = data.data() + font.glyphs_offset + size_t(glyph) * font.glyph_bytes;
    for (int row = 0; row < GLYPH_ROWS; ++row) table[code][row] = rows[row];
  }

  // The upper half as the PC shows it: accented letters, box drawing, symbols. A character the
  // font lacks stays blank, and the program shows "?" for it.
  for (uint32_t code = 128; code <= 255 && !font.glyph_of_code_point.empty(); ++code) {
    const auto found = font.glyph_of_code_point.find(platform::CODE_PAGE_437_HIGH[code - 128]);
    if (found == font.glyph_of_code_point.end() || found->second >= font.glyph_count) continue;
    const uint8_t* rows =
        data.data() + font.glyphs_offset + size_t(found->second) * font.glyph_bytes;
    for (int row = 0; row < GLYPH_ROWS; ++row) table[code][row] = rows[row];
  }

  std::ofstream out(argv[2], std::ios::trunc);
  out << "// Generated at build time from " << argv[1] << "; do not edit.\n"
      << "#include \"platform/font_glyphs.h\"\n\nnamespace platform {\n\n"
      << "const uint8_t FONT_GLYPHS[256][16] = {\n";
  for (int code = 0; code < 256; ++code) {
    out << "    {";
    for (int row = 0; row < GLYPH_ROWS; ++row) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", table[code][row]);
      out << hex << (row + 1 < GLYPH_ROWS ? ", " : "");
    }
    out << "},\n";
  }
  out << "};\n\n} // namespace platform\n";
  if (!out.flush()) fail(std::string("cannot write ") + argv[2]);
  return 0;
}
