#include "leveltool/level_check.h"

#include <algorithm>
#include <utility>

#include "leveltool/level_naming.h"
#include "leveltool/list_writer.h"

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
  ListWriter(text).cell_position(x, y, ", ");
  return text;
}

void check_header(const LevelSource& source, ProblemLines& problems) {
  const tavix::LevelFile& level = source.level;
  const uint16_t width = level.header.XLENGTH;
  if (width != 64 && width != 128 && width != 256 && width != 512)
    problems.add("width " + std::to_string(width) + " is not one of 64, 128, 256, 512");
  if (level.actor_words % 3 != 0)
    problems.add("actor word count " + std::to_string(level.actor_words) +
                 " is not a multiple of 3");
  const uint64_t implied = implied_file_size(level);
  if (source.file_size < implied)
    problems.add("file is " + std::to_string(source.file_size) + " bytes, shorter than the " +
                 std::to_string(implied) + " its header implies");
  else if (source.file_size > implied)
    problems.add("file is " + std::to_string(source.file_size) + " bytes, longer than the " +
                 std::to_string(implied) + " its header implies");
}

void check_cells(const tavix::LevelFile& level, ProblemLines& problems) {
  int bad = 0;
  int first = -1;
  for (int i = 0; i < tavix::MAP_CELLS; ++i) {
    if (well_formed_cell(level.map[i])) continue;
    if (bad++ == 0) first = i;
  }
  if (bad == 0) return;
  const int width = level.header.XLENGTH ? level.header.XLENGTH : 1;
  problems.add(std::to_string(bad) + " map cells hold values that name no tile, the first " +
               cell_text(first % width, first / width) + " with " +
               std::to_string(level.map[first]));
}

// Fills first[i] with the first actor before actor i on its cell (0: i is the first there)
// by a table of the cells met so far, open addressed and at most three quarters full: one
// look-up per actor rather than a sort of them all. Each slot holds the first actor on a cell,
// 0 when free.
template <typename Slot> void find_first_on_cells(const std::vector<tavix::ACTORRECORD>& actors,
                                                  std::vector<uint32_t>& first) {
  const auto cell_of = [&](size_t i) {
    return uint32_t(uint16_t(actors[i].XPOSITION)) << 16 | uint16_t(actors[i].YPOSITION);
  };
  int bits = 4;
  while ((size_t{3} << bits) < 4 * actors.size()) ++bits;
  const size_t mask = (size_t{1} << bits) - 1;
  std::vector<Slot> slots(mask + 1, 0);
  for (size_t i = 1; i < actors.size(); ++i) {
    const uint32_t cell = cell_of(i);
    for (size_t slot = (cell * 0x9E3779B1u) >> (32 - bits);; slot = (slot + 1) & mask) {
      const size_t seen = slots[slot];
      if (seen == 0) {
        slots[slot] = Slot(i);
        break;
      }
      if (cell_of(seen) == cell) {
        first[i] = uint32_t(seen);
        break;
      }
    }
  }
}

// For each actor, the first one before it on its cell, or 0 when it is the first there. A
// level file holds at most 21,845 actors: four bytes an actor and two a slot keep both tables
// small enough to be memory already in use.
std::vector<uint32_t> first_on_same_cell(const std::vector<tavix::ACTORRECORD>& actors) {
  std::vector<uint32_t> first(actors.size(), 0);
  if (actors.size() <= UINT16_MAX)
    find_first_on_cells<uint16_t>(actors, first);
  else
    find_first_on_cells<uint32_t>(actors, first);
  return first;
}

void check_actors(const tavix::LevelFile& level, size_t lines_per_kind, ProblemLines& problems) {
  int heroes = 0;
  const std::vector<uint32_t> shares_with = first_on_same_cell(level.actors);
  enum Kind { UNKNOWN_TYPE, OUTSIDE, SHARED_CELL, KINDS };
  size_t written[KINDS] = {};
  for (size_t i = 1; i < level.actors.size(); ++i) {
    const tavix::ACTORRECORD& actor = level.actors[i];
    // Each problem's line begun only when there is one, written in place.
    const auto problem = [&](Kind kind, const auto& rest) {
      if (written[kind] == lines_per_kind) {
        problems.count_unwritten();
        return;
      }
      ++written[kind];
      ListWriter line(problems.line());
      line.text("actor ").number(static_cast<long long>(i));
      line.text(" (type ").number(actor.ID).character(')');
      rest(line);
      line.end();
      problems.end_line();
    };
    const auto at_cell = [&](ListWriter& line) -> ListWriter& {
      return line.cell_position(actor.XPOSITION, actor.YPOSITION, ", ");
    };
    if (actor.ID == 0) ++heroes;
    if (!tavix::actor_description(actor.ID))
      problem(UNKNOWN_TYPE, [](ListWriter& line) { line.text(" is of an unknown type"); });
    if (actor.XPOSITION < 0 || actor.XPOSITION >= level.header.XLENGTH || actor.YPOSITION < 0 ||
        actor.YPOSITION >= level.header.YLENGTH)
      problem(OUTSIDE,
              [&](ListWriter& line) { at_cell(line.text(" at ")).text(" is outside the map"); });
    if (shares_with[i] != 0)
      problem(SHARED_CELL, [&](ListWriter& line) {
        at_cell(line.text(" shares cell ")).text(" with actor ");
        line.number(static_cast<long long>(shares_with[i]));
      });
  }
  if (heroes != 1)
    problems.add("the level has " + std::to_string(heroes) + " heroes instead of one");
}

} // namespace

ProblemLines check_level(const LevelSource& source, size_t lines_per_kind) {
  ProblemLines problems;
  // A level whose actors all share one cell has a problem for each: room made for their lines
  // once (some 50 characters each), not grown through a dozen blocks.
  const size_t lines = std::min(source.level.actors.size(), lines_per_kind);
  problems.reserve(4 + lines, 256 + 56 * lines);
  check_header(source, problems);
  check_cells(source.level, problems);
  check_actors(source.level, lines_per_kind, problems);
  return problems;
}

} // namespace leveltools
