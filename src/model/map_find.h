#pragma once
// Finding uses of a tile or an actor type in the open level: what a reply names, every match
// in reading order (row by row, left to right), and the match after a cell with the wrap from
// the map's end to its start. Pure: reads LEVEL, LEVELDATA and ACTOR.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavix {

struct FindTarget {
  enum class Kind { NONE, CELL_VALUE, ACTOR_TYPE };
  Kind kind = Kind::NONE;
  int32_t value = 0; // the cell value, or the actor type

  bool active() const { return kind != Kind::NONE; }
};

struct MapMatch {
  int32_t column = 0;
  int32_t row = 0;
  bool operator==(const MapMatch& other) const {
    return column == other.column && row == other.row;
  }
};

// The target a reply names: "412" a solid tile (an actor type when numbers_are_actors), "m7"
// a masked tile, "a12" an actor type, or an actor type by the level tool's name in any letter
// case. Nothing for a reply that names none (an empty one too, or a number out of range).
std::optional<FindTarget> parse_find_reply(const std::string& reply, bool numbers_are_actors);

// Every cell holding the value, or every actor of the type, in reading order (an actor's
// cell once however many of the type stand on it); actors outside the map are left out.
std::vector<MapMatch> find_matches(const FindTarget& target);

// The first match after the cell (column, row) in reading order, wrapping to the first
// match of the map; nothing when there is none at all.
std::optional<MapMatch> match_after(const FindTarget& target, int32_t column, int32_t row);

// The find in progress: its target and the match the view was last moved to.
struct ActiveFind {
  FindTarget target;
  MapMatch last;
};

} // namespace tavix
