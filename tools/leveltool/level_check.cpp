/*
 * Collects everything wrong with a level as text lines instead of stopping at the first fault.
 * check_level runs the header, the cells and the actors in that order over one shared list, and an
 * empty list means the level is sound. The parts do not depend on each other's outcome, so the
 * later ones must cope with a header already found to be wrong.
 */
#include "leveltool/level_check.h"

#include <map>
#include <utility>

#include "model/actor_table.h"
#include "model/globals.h"
#include "model/map_cells.h"

namespace leveltools {

namespace {

// Below FIRST_MASKED_VALUE a value must be a multiple of the solid step. From there on its
// distance must be a multiple of the masked step, and the resulting tile number must stay below
// MASKED_TILES.
bool well_formed_cell(uint16_t value) {
  if (value < tavix::FIRST_MASKED_VALUE) return value % tavix::SOLID_VALUE_STEP == 0;
  const uint32_t offset = value - tavix::FIRST_MASKED_VALUE;
  return offset % tavix::MASKED_VALUE_STEP == 0 && offset / tavix::MASKED_VALUE_STEP < tavix::MASKED_TILES;
}

std::string cell_text(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

void check_header(const LevelSource& source, std::vector<std::string>& problems) {
  const tavix::LevelFile& level = source.level;
  const uint16_t width = level.header.XLENGTH;
  if (width != 64 && width != 128 && width != 256 && width != 512)
    problems.push_back("width " + std::to_string(width) + " is not one of 64, 128, 256, 512");
  if (level.actor_words % 3 != 0)
    problems.push_back("actor word count " + std::to_string(level.actor_words) + " is not a multiple of 3");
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
    // Only the first bad cell is located; the others are just counted, so a damaged map gives one
    // line and not thousands.
    if (bad++ == 0) first = i;
  }
  if (bad == 0) return;
  // A width of 0 is possible here, as check_header only reports it; 1 keeps the division defined.
  // With width 64, index 130 is cell (2, 2).
  const int width = level.header.XLENGTH ? level.header.XLENGTH : 1;
  problems.push_back(std::to_string(bad) + " map cells hold values that name no tile, the first " +
                     cell_text(first % width, first / width) + " with " + std::to_string(level.map[first]));
}

void check_actors(const tavix::LevelFile& level, std::vector<std::string>& problems) {
  int heroes = 0;
  std::map<std::pair<int, int>, int> first_on_cell;
  // Record 0 is not examined, and the numbers in the messages are indexes into this list.
  for (size_t i = 1; i < level.actors.size(); ++i) {
    const tavix::ACTORRECORD& actor = level.actors[i];
    // Named only when there is a problem to name it in: a level holds up to 21,845 actors.
    const auto name = [&] { return "actor " + std::to_string(i) + " (type " + std::to_string(actor.ID) + ")"; };
    if (actor.ID == 0) ++heroes;
    if (!tavix::actor_description(actor.ID)) problems.push_back(name() + " is of an unknown type");
    if (actor.XPOSITION < 0 || actor.XPOSITION >= level.header.XLENGTH || actor.YPOSITION < 0 ||
        actor.YPOSITION >= level.header.YLENGTH)
      problems.push_back(name() + " at " + cell_text(actor.XPOSITION, actor.YPOSITION) + " is outside the map");
    // emplace leaves an existing entry alone, so a third actor on a cell is reported against the
    // first one there, not the second.
    const auto [it, fresh] = first_on_cell.emplace(std::make_pair(actor.XPOSITION, actor.YPOSITION), int(i));
    if (!fresh)
      problems.push_back(name() + " shares cell " + cell_text(actor.XPOSITION, actor.YPOSITION) + " with actor " +
                         std::to_string(it->second));
  }
  // Catches a level with no hero as well as one with several.
  if (heroes != 1) problems.push_back("the level has " + std::to_string(heroes) + " heroes instead of one");
}

} // namespace

std::vector<std::string> check_level(const LevelSource& source) {
  std::vector<std::string> problems;
  check_header(source, problems);
  check_cells(source.level, problems);
  check_actors(source.level, problems);
  return problems;
}

} // namespace leveltools
