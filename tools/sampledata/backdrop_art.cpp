// Backdrops: dithered gradients with ridges, trees, stars, rock or machinery over them.
#include "sampledata/backdrop_art.h"

#include <cmath>
#include <vector>

#include "sampledata/seeded_random.h"

namespace sampledata {

namespace {

// Paints a picture from nothing but a file name and cuts it into tile images. The name is used
// twice: a word found in it picks the theme, and a hash of it seeds the one random generator that
// the drawing helpers share. Each theme starts with a gradient and paints its layers over it from
// back to front, so the order of calls decides what hides what. Because the helpers draw from one
// sequence, an added or removed random call shifts the details painted after it.
constexpr double PI = 3.14159265358979323846;

enum class Theme { SKY, FOREST, MOUNTAINS, ICE, STARS, SPOOKY, CAVE, MACHINE, CITY };

struct ThemeWord {
  const char* word;
  Theme theme;
};

// Looked up in order; the first word found in the file name decides.
constexpr ThemeWord THEME_WORDS[] = {
    {"forest", Theme::FOREST},   {"jungle", Theme::FOREST},    {"shrum", Theme::FOREST},
    {"cliff", Theme::MOUNTAINS}, {"mountn", Theme::MOUNTAINS}, {"rock", Theme::MOUNTAINS},
    {"ice", Theme::ICE},         {"crystl", Theme::ICE},       {"star", Theme::STARS},
    {"wierd", Theme::SPOOKY},    {"spooky", Theme::SPOOKY},    {"cave", Theme::CAVE},
    {"guts", Theme::CAVE},       {"pipe", Theme::MACHINE},     {"circ", Theme::MACHINE},
    {"tech", Theme::MACHINE},    {"brk", Theme::MACHINE},      {"futcty", Theme::CITY},
};

// The cast to uint8_t keeps characters above 127 from being sign-extended into the hash. The
// product wraps at 32 bits, as unsigned arithmetic does, and an empty name gives the starting
// value.
uint32_t name_seed(const std::string& name) {
  uint32_t hash = 2166136261u; // FNV-1a
  for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return hash;
}

// Matches the word anywhere in the name, with case counting. A name holding both "rock" and "ice"
// becomes MOUNTAINS, since "rock" stands earlier in the table.
Theme theme_of(const std::string& name) {
  for (const ThemeWord& entry : THEME_WORDS)
    if (name.find(entry.word) != std::string::npos) return entry.theme;
  return Theme::SKY;
}

// Colours from top to bottom, blended by a 4 x 4 ordered dither.
void gradient(Picture& p, const std::vector<int8_t>& colours, int top, int bottom) {
  static constexpr int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // Four colours make three transitions, so at least two colours are needed for any blending.
  const int steps = static_cast<int>(colours.size()) - 1;
  for (int y = top; y < bottom; ++y) {
    // Position counts sixteenths of a transition. With four colours over 200 rows, row 100 gives
    // 100 * 3 * 16 / 200 = 24: band 1, blend 8. The eight BAYER entries below 8 then take the next
    // colour, which is half of the pixels.
    const int position = (y - top) * steps * 16 / (bottom - top);
    const int band = position / 16;
    const int blend = position % 16;
    for (int x = 0; x < p.width(); ++x) {
      const bool lower = band < steps && blend > BAYER[y % 4][x % 4];
      p.set(x, y, colours[static_cast<size_t>(band + (lower ? 1 : 0))]);
    }
  }
}

// A skyline of hills or peaks: everything below the ridge gets colour.
void ridge(Picture& p, SeededRandom& random, int base, int amplitude, bool jagged, int8_t colour,
           int8_t cap = TRANSPARENT) {
  // 628 hundredths are about 2 * PI, so the phase can fall anywhere in a full turn.
  const double phase1 = random.below(628) / 100.0;
  const double phase2 = random.below(628) / 100.0;
  const double waves = 1.0 + random.below(3);
  for (int x = 0; x < p.width(); ++x) {
    const double t = 2 * PI * x / p.width();
    double height = std::sin(waves * t + phase1) * 0.6 + std::sin(3.7 * t + phase2) * 0.4;
    // The absolute sine touches zero with a sharp corner, and one minus twice that turns the
    // corners into pointed peaks. The height can reach about 1.3 here, against 1.0 for smooth
    // hills.
    if (jagged)
      height = 1.0 - 2.0 * std::fabs(std::sin(waves * 2.5 * t + phase1)) +
               0.3 * std::sin(9 * t + phase2);
    // Rows count downwards, so height is subtracted. Base 110, amplitude 50 and height 1.0 put the
    // ridge at row 60.
    const int top = base - static_cast<int>(height * amplitude);
    for (int y = top; y < p.height(); ++y) p.set(x, y, colour);
    // Only columns rising more than half the amplitude above the base get the four-pixel cap. With
    // base 110 and amplitude 50 that means tops above row 85.
    if (cap != TRANSPARENT && top < base - amplitude / 2)
      for (int y = top; y < top + 4; ++y) p.set(x, y, cap);
  }
}

// The colour follows the index, not the generator. Of 15 stars, 3 are yellow, 4 grey and 8 white;
// multiples of both 5 and 3 go to yellow because that test comes first.
void stars(Picture& p, SeededRandom& random, int count, int bottom) {
  for (int i = 0; i < count; ++i) {
    const int x = random.below(p.width());
    const int y = random.below(bottom);
    p.set(x, y, i % 5 == 0 ? YELLOW : (i % 3 == 0 ? LIGHT_GREY : WHITE));
  }
}

// The second, half-wide ellipse starts a quarter of the width in, which centres it on the first as
// a raised puff. A grey line shades the underside.
void clouds(Picture& p, SeededRandom& random, int count) {
  for (int i = 0; i < count; ++i) {
    const int x = random.below(p.width());
    const int y = 10 + random.below(60);
    const int w = 30 + random.below(40);
    p.fill_ellipse(x, y, w, 12, WHITE);
    p.fill_ellipse(x + w / 4, y - 6, w / 2, 12, WHITE);
    p.fill_rect(x + 3, y + 10, w - 6, 1, LIGHT_GREY);
  }
}

// The trunk goes first so that the crown covers its upper end. For height 30 the trunk starts 15
// rows above ground and runs 4 rows below it, while the crown spans 30 to 10 rows above.
void trees(Picture& p, SeededRandom& random, int ground, int8_t leaves) {
  for (int x = random.below(20); x < p.width(); x += 18 + random.below(22)) {
    const int height = 20 + random.below(30);
    p.fill_rect(x + 5, ground - height / 2, 3, height / 2 + 4, BROWN);
    p.fill_ellipse(x - 2, ground - height, 17, height * 2 / 3, leaves);
  }
}

// Each row loses width in proportion to its depth and moves right by half the loss, which keeps
// the spike centred. With w 8 and length 40, row 20 is 4 wide and shifted by 2; the last row is
// still 1 wide.
void stalactites(Picture& p, SeededRandom& random, int8_t colour) {
  for (int x = 0; x < p.width(); x += 6 + random.below(10)) {
    const int length = 10 + random.below(40);
    const int w = 4 + random.below(6);
    for (int y = 0; y < length; ++y)
      p.fill_rect(x + y * w / (2 * length), y, w - y * w / length, 1, colour);
  }
}

// Two triangles of eight rows each form a diamond: widths 1 to 8 going down, then 8 to 1. The
// number passed to below must match the number of COLOURS.
void crystals(Picture& p, SeededRandom& random, int count) {
  static constexpr int8_t COLOURS[] = {LIGHT_MAGENTA, LIGHT_CYAN, LIGHT_GREEN, YELLOW};
  for (int i = 0; i < count; ++i) {
    const int x = random.below(p.width());
    const int y = 60 + random.below(130);
    const int8_t colour = COLOURS[random.below(4)];
    for (int k = 0; k < 8; ++k) p.fill_rect(x - k / 2, y + k, 1 + k, 1, colour);
    for (int k = 0; k < 8; ++k) p.fill_rect(x - 4 + k / 2, y + 8 + k, 8 - k, 1, colour);
  }
}

// Nodes sit on pipe crossings: 3 pixels less than the pipe's position centres an 8-pixel box on a
// 2-pixel pipe. With spacing 24 the first pipe is at 12 and its node covers 9 to 16. Several of
// the 40 nodes may land on one crossing.
void machinery(Picture& p, SeededRandom& random, int8_t line_colour, int8_t node_colour) {
  const int spacing = 16 + 8 * random.below(3);
  for (int y = spacing / 2; y < p.height(); y += spacing)
    p.fill_rect(0, y, p.width(), 2, line_colour);
  for (int x = spacing / 2; x < p.width(); x += spacing)
    p.fill_rect(x, 0, 2, p.height(), line_colour);
  for (int i = 0; i < 40; ++i) {
    const int x = random.below(p.width() / spacing) * spacing + spacing / 2 - 3;
    const int y = random.below(p.height() / spacing) * spacing + spacing / 2 - 3;
    p.fill_rect(x, y, 8, 8, node_colour);
    p.outline_rect(x, y, 8, 8, BLACK);
  }
}

// Buildings are drawn 2 pixels narrower than their step, which leaves a gap between neighbours.
// The loop header has no step because each width is chosen inside the body. A window stays dark
// when the draw is zero, about one time in three.
void city(Picture& p, SeededRandom& random, int ground) {
  for (int x = 0; x < p.width();) {
    const int w = 14 + random.below(24);
    const int h = 30 + random.below(100);
    p.fill_rect(x, ground - h, w - 2, h, DARK_GREY);
    for (int wy = ground - h + 4; wy < ground - 4; wy += 8)
      for (int wx = x + 3; wx < x + w - 5; wx += 6)
        if (random.below(3)) p.fill_rect(wx, wy, 2, 3, YELLOW);
    x += w;
  }
}

// Must come after the stars, so that the disc covers those behind it.
void moon(Picture& p, SeededRandom& random, int8_t colour) {
  const int x = 30 + random.below(240);
  const int y = 15 + random.below(40);
  p.fill_ellipse(x, y, 34, 34, colour);
  p.fill_ellipse(x + 8, y + 9, 6, 6, LIGHT_GREY);
}

} // namespace

Picture backdrop_picture(const std::string& file_name) {
  Picture p(BACKDROP_WIDTH, BACKDROP_HEIGHT, BLACK);
  SeededRandom random(name_seed(file_name));
  const int ground = 150 + random.below(30);
  // There is no default case: a new theme without its own case would keep the plain starting
  // picture.
  switch (theme_of(file_name)) {
    case Theme::SKY:
      gradient(p, {BLUE, LIGHT_BLUE, LIGHT_CYAN, WHITE}, 0, BACKDROP_HEIGHT);
      p.fill_ellipse(240 - random.below(160), 20, 30, 30, YELLOW);
      clouds(p, random, 5 + random.below(4));
      ridge(p, random, ground - 20, 25, false, GREEN);
      ridge(p, random, ground + 10, 12, false, LIGHT_GREEN);
      break;
    case Theme::FOREST:
      gradient(p, {BLUE, LIGHT_BLUE, LIGHT_CYAN}, 0, BACKDROP_HEIGHT);
      ridge(p, random, ground - 30, 20, false, GREEN);
      trees(p, random, ground, LIGHT_GREEN);
      // This ridge hides the feet of the trees behind it, and the darker row of trees then stands
      // in front.
      ridge(p, random, ground + 15, 6, false, GREEN);
      trees(p, random, ground + 30, GREEN);
      break;
    case Theme::MOUNTAINS:
      gradient(p, {BLUE, LIGHT_BLUE, LIGHT_CYAN}, 0, BACKDROP_HEIGHT);
      ridge(p, random, ground - 40, 50, true, DARK_GREY, WHITE);
      ridge(p, random, ground, 25, true, BROWN);
      ridge(p, random, ground + 30, 8, false, GREEN);
      break;
    case Theme::ICE:
      gradient(p, {BLUE, CYAN, LIGHT_CYAN, WHITE}, 0, BACKDROP_HEIGHT);
      ridge(p, random, ground - 30, 45, true, LIGHT_CYAN, WHITE);
      crystals(p, random, 12 + random.below(10));
      ridge(p, random, ground + 25, 6, false, WHITE);
      break;
    case Theme::STARS:
      gradient(p, {BLACK, BLACK, BLUE}, 0, BACKDROP_HEIGHT);
      stars(p, random, 250 + random.below(150), BACKDROP_HEIGHT);
      moon(p, random, random.below(2) ? LIGHT_RED : LIGHT_MAGENTA);
      ridge(p, random, ground + 20, 10, true, DARK_GREY);
      break;
    case Theme::SPOOKY:
      gradient(p, {BLACK, MAGENTA, RED}, 0, BACKDROP_HEIGHT);
      stars(p, random, 80, ground - 40);
      moon(p, random, YELLOW);
      ridge(p, random, ground, 20, false, BLACK);
      trees(p, random, ground + 10, BLACK);
      break;
    case Theme::CAVE:
      gradient(p, {BLACK, DARK_GREY, BROWN}, 0, BACKDROP_HEIGHT);
      stalactites(p, random, BLACK);
      crystals(p, random, 6);
      ridge(p, random, ground + 10, 20, true, BLACK);
      break;
    case Theme::MACHINE:
      gradient(p, {BLACK, BLUE, DARK_GREY}, 0, BACKDROP_HEIGHT);
      machinery(p, random, random.below(2) ? GREEN : CYAN, random.below(2) ? YELLOW : LIGHT_RED);
      break;
    case Theme::CITY:
      gradient(p, {BLACK, BLUE, MAGENTA, LIGHT_RED}, 0, BACKDROP_HEIGHT);
      stars(p, random, 60, 80);
      city(p, random, BACKDROP_HEIGHT);
      break;
  }
  return p;
}

// Cells go out row by row. A 320 x 200 picture gives 25 * 40 = 1000 cells of 32 bytes, the 32,000
// bytes reserved. The reserve only saves reallocation; the length follows from the picture's size.
Bytes backdrop_file(const Picture& picture) {
  Bytes out;
  out.reserve(BACKDROP_FILE_BYTES);
  for (int y = 0; y < picture.height(); y += CELL)
    for (int x = 0; x < picture.width(); x += CELL) append_solid_cell(picture, x, y, out);
  return out;
}

} // namespace sampledata
