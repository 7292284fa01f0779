#include "leveltool/level_check.h"

#include <algorithm>
#include <utility>

#include "leveltool/level_naming.h"

#include "model/actor_table.h"
#include "model/globals.h"
#include "model/map_cells.h"

namespace leveltools {

namespace {

bool well_formed_cell(uint16_t value) {
  if (value < tavix::FIRST_MASKED_VALUE) return value % tavix::SOLID_VALUE_STEP == 0;
  const uint32_t offset = value - tavix::FIRST_MASKED_VALUE;
  return offset % tavix::MASKED_VALUE_STEP == 0 &&
         offset / tavix::MASKED_VALUE_STEP < tavix::MASKED_TILES;
}

std::string cell_text(int x, int y) {
  std::string text;
  append_cell_position(text, x, y, ", ");
  return text;
}

void check_header(const LevelSource& source, std::vector<std::string>& problems) {
  const tavix::LevelFile& level = source.level;
  const uint16_t width = level.header.XLENGTH;
  if (width != 64 && width != 128 && width != 256 && width != 512)
    problems.push_back("width " + std::to_string(width) + " is not one of 64, 128, 256, 512");
  if (level.actor_words % 3 != 0)
    problems.push_back("actor word count " + std::to_string(level.actor_words) +
                       " is not a multiple of 3");
  const uint64_t implied = implied_file_size(level);
  if (source.file_size < implied)
    problems.push_back("file is " + std::to_string(source.file_size) + " bytes, shorter than the " +
                       std::to_string(implied) + " its header implies");
  else if (source.file_size > implied)
    problems.push_back("file is " + std::to_string(source.file_size) + " bytes, longer than the " +
                       std::to_string(implied) + " its header implies");
}

void check_cells(const tavix::LevelFile& level, std::vector<std::string>& problems) {
  int bad = 0;
  int first = -1;
  for (int i = 0; i < tavix::MAP_CELLS; ++i) {
    if (well_formed_cell(level.map[i])) continue;
    if (bad++ == 0) first = i;
  }
  if (bad == 0) return;
  const int width = level.header.XLENGTH ? level.header.XLENGTH : 1;
  problems.push_back(std::to_string(bad) + " map cells hold values that name no tile, the first " +
                     cell_text(first % width, first / width) + " with " +
                     std::to_string(level.map[first]));
}

// For each actor, the first one before it on its cell, or 0 when it is the first there. One
// sort of the list instead of a tree of cells: a level holds up to 21,845 actors. Each key
// is the cell, then the list position, in one number.
std::vector<size_t> first_on_same_cell(const std::vector<tavix::ACTORRECORD>& actors) {
  std::vector<uint64_t> keys;
  keys.reserve(actors.size());
  const auto cell_of = [](uint64_t key) { return key >> 32; };
  for (size_t i = 1; i < actors.size(); ++i)
    keys.push_back(uint64_t{uint16_t(actors[i].XPOSITION)} << 48 |
                   uint64_t{uint16_t(actors[i].YPOSITION)} << 32 | i);
  // Often already in order: actors listed cell by cell, or a short file's all on one cell.
  if (!std::is_sorted(keys.begin(), keys.end())) std::sort(keys.begin(), keys.end());
  std::vector<size_t> first(actors.size(), 0);
  size_t head = 0;
  for (size_t k = 0; k < keys.size(); ++k) {
    const size_t i = size_t(keys[k] & 0xFFFFFFFFu);
    if (k > 0 && cell_of(keys[k]) == cell_of(keys[k - 1]))
      first[i] = head;
    else
      head = i;
  }
  return first;
}

void check_actors(const tavix::LevelFile& level, std::vector<std::string>& problems) {
  int heroes = 0;
  const std::vector<size_t> shares_with = first_on_same_cell(level.actors);
  for (size_t i = 1; i < level.actors.size(); ++i) {
    const tavix::ACTORRECORD& actor = level.actors[i];
    // Named only when there is a problem to name it in, each problem one string.
    const auto problem = [&] {
      std::string line;
      line.reserve(64); // room for the longest problem: one allocation each
      line += "actor ";
      append_number(line, static_cast<long long>(i));
      line += " (type ";
      append_number(line, actor.ID);
      line += ')';
      return line;
    };
    const auto at_cell = [&](std::string& line) {
      append_cell_position(line, actor.XPOSITION, actor.YPOSITION, ", ");
    };
    if (actor.ID == 0) ++heroes;
    if (!tavix::actor_description(actor.ID)) {
      std::string line = problem();
      problems.push_back(std::move(line += " is of an unknown type"));
    }
    if (actor.XPOSITION < 0 || actor.XPOSITION >= level.header.XLENGTH || actor.YPOSITION < 0 ||
        actor.YPOSITION >= level.header.YLENGTH) {
      std::string line = problem();
      line += " at ";
      at_cell(line);
      problems.push_back(std::move(line += " is outside the map"));
    }
    if (shares_with[i] != 0) {
      std::string line = problem();
      line += " shares cell ";
      at_cell(line);
      line += " with actor ";
      append_number(line, static_cast<long long>(shares_with[i]));
      problems.push_back(std::move(line));
    }
  }
  if (heroes != 1)
    problems.push_back("the level has " + std::to_string(heroes) + " heroes instead of one");
}

} // namespace

std::vector<std::string> check_level(const LevelSource& source) {
  std::vector<std::string> problems;
  // A level whose actors all share one cell has a problem for each: made at that size once,
  // not grown through a dozen blocks of new memory.
  problems.reserve(4 + source.level.actors.size());
  check_header(source, problems);
  check_cells(source.level, problems);
  check_actors(source.level, problems);
  return problems;
}

} // namespace leveltools
