/*
 * Turns typed text into a search target and then scans the open level for it. parse_find_reply
 * settles whether the target is a cell value or an actor type, and find_matches reads the map or
 * the actor list accordingly. match_after runs that scan anew on each call, so edits made since
 * the last one count, and its binary search relies on the reading order find_matches keeps.
 */
#include "model/map_find.h"

#include <algorithm>

#include "model/actor_names.h"
#include "model/globals.h"
#include "model/map_cells.h"

namespace tavix {

namespace {

// A whole number of digits only, at most `highest`.
std::optional<int32_t> number_of(const std::string& text, int32_t highest) {
  // Five digits keep value at 99999 or less, so the sum below can't overflow; "00412" still reads
  // as 412.
  if (text.empty() || text.size() > 5) return std::nullopt;
  int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > highest) return std::nullopt;
  return value;
}

bool reading_order(const MapMatch& a, const MapMatch& b) {
  return a.row != b.row ? a.row < b.row : a.column < b.column;
}

} // namespace

std::optional<FindTarget> parse_find_reply(const std::string& reply, bool numbers_are_actors) {
  if (reply.empty()) return std::nullopt;
  const char first = reply[0];
  const std::string rest = reply.substr(1);
  // Plain numbers go first, then the prefixes, then names. A failed prefix falls through, so a
  // name starting with m or a still reaches the lookup. "412" gives cell value 3296 and "m7" gives
  // 16280.
  if (const auto number = number_of(reply, numbers_are_actors ? ACTOR_TYPES - 1 : SOLID_TILES - 1))
    return numbers_are_actors ? FindTarget{FindTarget::Kind::ACTOR_TYPE, *number}
                              : FindTarget{FindTarget::Kind::CELL_VALUE, solid_tile_value(*number)};
  if (first == 'm' || first == 'M') {
    if (const auto number = number_of(rest, MASKED_TILES - 1))
      return FindTarget{FindTarget::Kind::CELL_VALUE, masked_tile_value(*number)};
  }
  if (first == 'a' || first == 'A') {
    if (const auto number = number_of(rest, ACTOR_TYPES - 1))
      return FindTarget{FindTarget::Kind::ACTOR_TYPE, *number};
  }
  if (const auto type = actor_type_by_name(reply))
    return FindTarget{FindTarget::Kind::ACTOR_TYPE, *type};
  return std::nullopt;
}

std::vector<MapMatch> find_matches(const FindTarget& target) {
  std::vector<MapMatch> matches;
  if (target.kind == FindTarget::Kind::CELL_VALUE) {
    for (int32_t row = 0; row < LEVEL.YLENGTH; ++row)
      for (int32_t column = 0; column < LEVEL.XLENGTH; ++column) {
        const int32_t index = map_cell_index(column, row);
        if (index < 0) return matches; // no later cell has storage
        if (LEVELDATA[static_cast<size_t>(index)] == target.value) matches.push_back({column, row});
      }
  } else if (target.kind == FindTarget::Kind::ACTOR_TYPE) {
    // Entry 0 is skipped, and the smaller bound keeps the loop inside ACTOR if the count exceeds
    // its size.
    const int last = std::min<int>(LEVEL.NUMBERACTORS, static_cast<int>(ACTOR.size()) - 1);
    for (int entry = 1; entry <= last; ++entry) {
      const ACTORRECORD& actor = ACTOR[static_cast<size_t>(entry)];
      if (actor.ID >= 0 && actor.ID == target.value &&
          map_cell_in_grid(actor.XPOSITION, actor.YPOSITION))
        matches.push_back({actor.XPOSITION, actor.YPOSITION});
    }
    // Actors come in entry order; sorting also brings equal cells together, which unique needs to
    // drop them.
    std::sort(matches.begin(), matches.end(), reading_order);
    matches.erase(std::unique(matches.begin(), matches.end()), matches.end());
  }
  return matches;
}

std::optional<MapMatch> match_after(const FindTarget& target, int32_t column, int32_t row) {
  const std::vector<MapMatch> matches = find_matches(target);
  if (matches.empty()) return std::nullopt;
  // Strictly after the given cell, so repeated calls move on; a lone match is returned again
  // through the wrap.
  const auto next =
      std::upper_bound(matches.begin(), matches.end(), MapMatch{column, row}, reading_order);
  return next == matches.end() ? matches.front() : *next;
}

} // namespace tavix
