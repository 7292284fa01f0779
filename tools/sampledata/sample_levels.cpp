// Building the sample levels. Every level is a stack of tiers: a ceiling row, 14 rows of
// air and a floor row, walls at both ends. Actors are spread evenly over the floors and
// ceilings of all tiers; the room they leave is decorated.
#include "sampledata/sample_levels.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "model/actor_table.h"
#include "model/globals.h"
#include "model/level_format.h"
#include "model/level_names.h"
#include "sampledata/library_blocks.h"
#include "sampledata/terrain_tiles.h"

namespace sampledata {

namespace {

constexpr int TIER_ROWS = 16;
constexpr int WALL_COLUMNS = 1;
constexpr int MAX_ACTOR_GAP =
    2; // blank columns between neighbouring actors, besides the one each keeps

struct TileSet {
  int air, floor, ceiling, wall;
  std::vector<int> plants;         // masked tiles set on the floor between actors
  std::vector<std::string> blocks; // library blocks stood on the floors where there is room
};

struct LevelPlan {
  int episode, level, width;
  int background_entry, music_entry;
  int every_nth_row, first_row; // which rows of the actor table the level shows
  TileSet tiles;
};

const LevelPlan PLANS[] = {
    {1,
     1,
     512,
     1,
     1,
     1,
     0,
     {SKY, GRASS_TOP, ROCK_CEILING, STONE, {GRASS_TUFT, FLOWER, BUSH}, {"tree", "house"}}},
    {2,
     1,
     256,
     5,
     2,
     4,
     1,
     {EMPTY, STONE, ROCK_CEILING, BRICK, {PEBBLES, GRASS_TUFT}, {"hanging stone", "ladder"}}},
    {3,
     1,
     128,
     1,
     1,
     5,
     2,
     {SKY, WOOD, BRICK, TRUNK, {FLOWER, VINE, BUSH}, {"tree", "fence and flowers"}}},
    {1, 12, 64, 10, 9, 7, 3, {SKY_STARS, ICE, METAL, METAL, {PEBBLES}, {"ice floe"}}},
};

class LevelMap {
public:
  LevelMap(int width, int height)
      : width_(width), height_(height), occupied_(size_t(width) * height, false) {}

  int width() const { return width_; }
  int height() const { return height_; }
  const std::array<uint16_t, tavix::MAP_CELLS>& cells() const { return cells_; }

  // The full grid has one cell more than the file stores; it is left out.
  void set(int x, int y, uint16_t value) {
    const long index = long(y) * width_ + x;
    if (x >= 0 && x < width_ && y >= 0 && y < height_ && index < tavix::MAP_CELLS)
      cells_[size_t(index)] = value;
  }
  bool free(int x, int y, int w, int h) const {
    for (int row = y; row < y + h; ++row)
      for (int column = x; column < x + w; ++column)
        if (column < 0 || row < 0 || column >= width_ || row >= height_ ||
            occupied_[size_t(row) * width_ + column])
          return false;
    return true;
  }
  void occupy(int x, int y, int w, int h) {
    for (int row = std::max(y, 0); row < std::min(y + h, height_); ++row)
      for (int column = std::max(x, 0); column < std::min(x + w, width_); ++column)
        occupied_[size_t(row) * width_ + column] = true;
  }

private:
  int width_, height_;
  std::array<uint16_t, tavix::MAP_CELLS> cells_{};
  std::vector<bool> occupied_;
};

int ceiling_row(int tier) { return tier * TIER_ROWS; }
int floor_row(int tier) { return tier * TIER_ROWS + TIER_ROWS - 1; }
int footprint_width(const Footprint& footprint) { return footprint.right - footprint.left + 1; }

void build_tiers(LevelMap& map, const TileSet& tiles) {
  for (int y = 0; y < map.height(); ++y) {
    const int row_in_tier = y % TIER_ROWS;
    const int tile = row_in_tier == 0               ? tiles.ceiling
                     : row_in_tier == TIER_ROWS - 1 ? tiles.floor
                                                    : tiles.air;
    for (int x = 0; x < map.width(); ++x) {
      const bool wall = x < WALL_COLUMNS || x >= map.width() - WALL_COLUMNS;
      map.set(x, y, tavix::solid_tile_value(wall ? tiles.wall : tile));
    }
    map.occupy(0, y, WALL_COLUMNS, 1);
    map.occupy(map.width() - WALL_COLUMNS, y, WALL_COLUMNS, 1);
  }
}

// Splits the actors into one run per tier of about equal width and lines each run up
// along its tier: ANCHOR_ROW gives the anchor row for a tier and a footprint.
template <typename AnchorRow> void spread_actors(LevelMap& map, const std::vector<int16_t>& types,
                                                 const std::vector<Footprint>& footprints,
                                                 std::vector<tavix::ACTORRECORD>& actors,
                                                 AnchorRow anchor_row) {
  if (types.empty()) return;
  const int tiers = map.height() / TIER_ROWS;
  const int usable = map.width() - 2 * WALL_COLUMNS - 2;
  int total = 0;
  for (int16_t type : types) total += footprint_width(footprints[size_t(type)]) + 1;
  const int per_tier = (total + tiers - 1) / tiers;

  size_t next = 0;
  for (int tier = 0; tier < tiers && next < types.size(); ++tier) {
    size_t end = next;
    int run = 0;
    while (end < types.size() && (end == next || run < per_tier || tier == tiers - 1)) {
      run += footprint_width(footprints[size_t(types[end])]) + 1;
      ++end;
    }
    if (run > usable) throw std::logic_error("sample level too narrow for its actors");
    // Close together from the tier's start, so every screen of it shows a crowd; the
    // room left at the end is for decoration.
    const int count = static_cast<int>(end - next);
    const int gap = std::min(MAX_ACTOR_GAP, (usable - run) / (count + 1));
    int x = WALL_COLUMNS + 1;
    for (int i = 0; i < count; ++i, ++next) {
      x += gap;
      const int16_t type = types[next];
      const Footprint& footprint = footprints[size_t(type)];
      const int anchor_x = x - footprint.left;
      const int anchor_y = anchor_row(tier, footprint);
      actors.push_back({type, static_cast<int16_t>(anchor_x), static_cast<int16_t>(anchor_y)});
      map.occupy(x, anchor_y + footprint.top, footprint_width(footprint),
                 footprint.bottom - footprint.top + 1);
      x += footprint_width(footprint) + 1;
    }
  }
}

const Block& named_block(const std::string& name) {
  for (const Block& block : library_blocks())
    if (block.name == name) return block;
  throw std::logic_error("no library block " + name);
}

// Library blocks where a whole block fits with a free column on each side, small plants
// on the floor elsewhere.
void decorate(LevelMap& map, const TileSet& tiles) {
  size_t block_turn = 0;
  for (int tier = 0; tier < map.height() / TIER_ROWS; ++tier) {
    const int ground = floor_row(tier) - 1;
    for (int x = WALL_COLUMNS; x < map.width() - WALL_COLUMNS; ++x) {
      const Block& block = named_block(tiles.blocks[block_turn % tiles.blocks.size()]);
      const int w = static_cast<int>(block.rows.front().size());
      const int h = static_cast<int>(block.rows.size());
      if (map.free(x, ground - h + 1, w + 2, h)) {
        for (int row = 0; row < h; ++row)
          for (int column = 0; column < w; ++column)
            if (block.rows[size_t(row)][size_t(column)] != '.')
              map.set(x + 1 + column, ground - h + 1 + row,
                      block_cell_value(block.rows[size_t(row)][size_t(column)]));
        map.occupy(x, ground - h + 1, w + 2, h);
        x += w + 1;
        ++block_turn;
      } else if (map.free(x, ground, 1, 1) && (x + tier) % 3 == 0) {
        map.set(x, ground,
                tavix::masked_tile_value(tiles.plants[size_t(x / 3 + tier) % tiles.plants.size()]));
      }
    }
  }
}

std::vector<int16_t> chosen_types(const LevelPlan& plan) {
  std::vector<int16_t> types;
  for (size_t row = 0; row < tavix::ACTOR_TABLE_ROWS; ++row)
    if (row == 0 || row % size_t(plan.every_nth_row) == size_t(plan.first_row))
      types.push_back(tavix::ACTOR_TABLE[row].type);
  return types;
}

SampleLevel build_level(const LevelPlan& plan, const EpisodeTables& tables,
                        const std::vector<Footprint>& footprints) {
  SampleLevel level;
  level.episode = plan.episode;
  level.level = plan.level;
  level.width = plan.width;
  level.file_name = tavix::level_file_name(uint8_t(plan.episode), uint8_t(plan.level));
  level.background_code =
      tables.backgrounds[size_t(plan.episode)][size_t(plan.background_entry)].code;
  level.music_code = tables.music[size_t(plan.episode)][size_t(plan.music_entry)].code;

  LevelMap map(plan.width, tavix::level_height(uint16_t(plan.width)));
  build_tiers(map, plan.tiles);

  std::vector<int16_t> standing, hanging;
  for (int16_t type : chosen_types(plan))
    (footprints[size_t(type)].hangs ? hanging : standing).push_back(type);
  std::vector<tavix::ACTORRECORD> actors(1); // entry 0 is never used
  spread_actors(map, standing, footprints, actors, [](int tier, const Footprint& footprint) {
    return floor_row(tier) - 1 - footprint.bottom;
  });
  spread_actors(map, hanging, footprints, actors, [](int tier, const Footprint& footprint) {
    return ceiling_row(tier) + 1 - footprint.top;
  });
  decorate(map, plan.tiles);

  for (size_t i = 1; i < actors.size(); ++i) level.actor_types.push_back(actors[i].ID);
  tavix::LEVELHEADER header;
  header.BACKGROUND = level.background_code;
  header.MUSIC = level.music_code;
  header.XLENGTH = uint16_t(plan.width);
  level.bytes =
      tavix::encode_level_file(header, actors, static_cast<int>(actors.size() - 1), map.cells());
  if (level.bytes.empty())
    throw std::logic_error("level " + level.file_name + " could not be encoded");
  return level;
}

} // namespace

std::vector<SampleLevel> sample_levels(const EpisodeTables& tables,
                                       const std::vector<Footprint>& footprints) {
  std::vector<SampleLevel> levels;
  for (const LevelPlan& plan : PLANS) levels.push_back(build_level(plan, tables, footprints));
  return levels;
}

} // namespace sampledata
