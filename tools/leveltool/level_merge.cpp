#include "leveltool/level_merge.h"

#include <filesystem>
#include <map>
#include <optional>
#include <utility>

#include "leveltool/level_diff.h"
#include "leveltool/level_naming.h"
#include "leveltool/output_files.h"

namespace leveltools {

namespace {

namespace fs = std::filesystem;

constexpr int STATUS_CONFLICTS = 1;

// A change made on one side is taken, the same change on both sides once; different changes
// keep OURS' value and are a conflict.
template <typename T> T merged(T base, T ours, T theirs, bool& conflict) {
  conflict = false;
  if (ours == theirs || theirs == base) return ours;
  if (ours == base) return theirs;
  conflict = true;
  return ours;
}

void merge_header(const LevelSource& base, const LevelSource& ours, const LevelSource& theirs,
                  tavix::LEVELHEADER& header, std::vector<std::string>& conflicts) {
  const auto field = [&](const char* name, auto tavix::LEVELHEADER::*member) {
    bool conflict = false;
    header.*member = merged(base.level.header.*member, ours.level.header.*member,
                            theirs.level.header.*member, conflict);
    if (conflict)
      conflicts.push_back(std::string(name) + ": ours " +
                          std::to_string(ours.level.header.*member) + ", theirs " +
                          std::to_string(theirs.level.header.*member));
  };
  header = ours.level.header;
  field("background", &tavix::LEVELHEADER::BACKGROUND);
  field("music", &tavix::LEVELHEADER::MUSIC);
  field("width", &tavix::LEVELHEADER::XLENGTH);
  header.YLENGTH = tavix::level_height(header.XLENGTH);
}

// Cell by cell in storage order (a change of width on one side keeps each word where it is);
// the conflicting cells are named in rectangles of one pair of values, at OURS' width.
void merge_cells(const LevelSource& base, const LevelSource& ours, const LevelSource& theirs,
                 std::array<uint16_t, tavix::MAP_CELLS>& map, std::vector<std::string>& conflicts) {
  tavix::LevelFile ours_side, theirs_side; // the conflicting cells' values, the rest 0 in both
  ours_side.header = theirs_side.header = ours.level.header;
  for (int i = 0; i < tavix::MAP_CELLS; ++i) {
    bool conflict = false;
    map[i] = merged(base.level.map[i], ours.level.map[i], theirs.level.map[i], conflict);
    if (!conflict) continue;
    ours_side.map[i] = ours.level.map[i];
    theirs_side.map[i] = theirs.level.map[i];
  }
  for (const CellChange& cells : changed_cells(ours_side, theirs_side)) {
    conflicts.push_back(cell_rectangle(cells.left, cells.top, cells.right, cells.bottom) +
                        ": ours " + cell_value_name(cells.from) + ", theirs " +
                        cell_value_name(cells.to));
  }
}

std::string actor_at(const tavix::ACTORRECORD& actor) {
  return actor_type_label(actor.ID) + " at " + cell_position(actor.XPOSITION, actor.YPOSITION);
}

// What one side did to a common actor, in words.
std::string side_change(const ActorPairing& pairing, size_t i) {
  const std::optional<ActorChangeKind> change = pairing.change(i);
  if (!change) return "kept it";
  if (*change == ActorChangeKind::REMOVED) return "removed it";
  const tavix::ACTORRECORD& now = pairing.after_actor(size_t(pairing.partner[i]));
  if (*change == ActorChangeKind::RETYPED) return "retyped it to " + actor_type_label(now.ID);
  return "moved it to " + cell_position(now.XPOSITION, now.YPOSITION);
}

using Cell = std::pair<int16_t, int16_t>;
Cell cell_of(const tavix::ACTORRECORD& actor) { return {actor.XPOSITION, actor.YPOSITION}; }

// An actor THEIRS put on a cell: moved there, or added. `ours` is the entry's value before.
struct Arrival {
  size_t entry;
  std::optional<tavix::ACTORRECORD> ours; // nullopt: added
};

// OURS' list with THEIRS' changes of the common actors in place, then THEIRS' new actors at
// its end. A removed actor stays in the list as a deleted entry (ID -1), which the encoder
// leaves out. An actor THEIRS moved or added onto a cell the merge already fills is a
// conflict: two actors on one cell fail check.
std::vector<tavix::ACTORRECORD> merge_actors(const LevelSource& base, const LevelSource& ours,
                                             const LevelSource& theirs,
                                             std::vector<std::string>& conflicts) {
  std::vector<tavix::ACTORRECORD> actors = ours.level.actors;
  const ActorPairing our_side = pair_actors(base.level, ours.level);
  const ActorPairing their_side = pair_actors(base.level, theirs.level);
  std::vector<Arrival> arrivals;
  for (size_t i = 0; i < our_side.before.size(); ++i) {
    const std::optional<ActorChangeKind> theirs_change = their_side.change(i);
    if (!theirs_change) continue;
    const std::optional<ActorChangeKind> ours_change = our_side.change(i);
    if (ours_change) {
      const bool both_removed =
          *ours_change == ActorChangeKind::REMOVED && *theirs_change == ActorChangeKind::REMOVED;
      const bool same_result = *ours_change != ActorChangeKind::REMOVED &&
                               *theirs_change != ActorChangeKind::REMOVED &&
                               same_actor(our_side.after_actor(size_t(our_side.partner[i])),
                                          their_side.after_actor(size_t(their_side.partner[i])));
      if (!both_removed && !same_result)
        conflicts.push_back("actor " + actor_at(our_side.before_actor(i)) + ": ours " +
                            side_change(our_side, i) + ", theirs " + side_change(their_side, i));
      continue;
    }
    const size_t entry = our_side.after[size_t(our_side.partner[i])];
    if (*theirs_change == ActorChangeKind::MOVED) arrivals.push_back({entry, actors[entry]});
    if (*theirs_change == ActorChangeKind::REMOVED)
      actors[entry].ID = -1;
    else
      actors[entry] = their_side.after_actor(size_t(their_side.partner[i]));
  }

  std::multimap<Cell, tavix::ACTORRECORD> ours_added;
  for (size_t j = 0; j < our_side.after.size(); ++j)
    if (our_side.added(j))
      ours_added.emplace(cell_of(our_side.after_actor(j)), our_side.after_actor(j));
  for (size_t j = 0; j < their_side.after.size(); ++j) {
    if (!their_side.added(j)) continue;
    const tavix::ACTORRECORD& actor = their_side.after_actor(j);
    const auto [first, last] = ours_added.equal_range(cell_of(actor));
    auto twin = first;
    while (twin != last && !same_actor(twin->second, actor)) ++twin;
    if (twin != last) { // added on both sides: once
      ours_added.erase(twin);
      continue;
    }
    arrivals.push_back({actors.size(), std::nullopt});
    actors.push_back(actor);
  }

  std::map<Cell, tavix::ACTORRECORD> filled; // by what OURS has where THEIRS brought nothing
  std::vector<bool> arrived(actors.size(), false);
  for (const Arrival& arrival : arrivals) arrived[arrival.entry] = true;
  for (size_t i = 1; i < actors.size(); ++i)
    if (actors[i].ID >= 0 && !arrived[i]) filled.emplace(cell_of(actors[i]), actors[i]);
  for (const Arrival& arrival : arrivals) {
    tavix::ACTORRECORD& actor = actors[arrival.entry];
    const auto taken = filled.find(cell_of(actor));
    if (taken != filled.end()) {
      conflicts.push_back("cell " + cell_position(actor.XPOSITION, actor.YPOSITION) +
                          ": ours has actor " + actor_type_label(taken->second.ID) + ", theirs " +
                          (arrival.ours ? "moved" : "added") + " actor " +
                          actor_type_label(actor.ID) + " there");
      if (arrival.ours)
        actor = *arrival.ours;
      else
        actor.ID = -1;
    }
    filled.emplace(cell_of(actor), actor);
  }
  return actors;
}

struct MergeArguments {
  std::vector<std::string> levels; // base, ours, theirs
  std::string output;
};

MergeArguments parse_merge(const CommandLine& line) {
  MergeArguments parsed;
  parsed.levels = line.inputs;
  parsed.output = line.value("-o");
  if (parsed.levels.size() != 3)
    throw ToolError{"merge needs three level files, BASE, OURS and THEIRS", true};
  if (parsed.output.empty()) parsed.output = parsed.levels[1];
  return parsed;
}

} // namespace

LevelMerge merge_levels(const LevelSource& base, const LevelSource& ours,
                        const LevelSource& theirs) {
  LevelMerge result;
  // A side that changed nothing: the other side's file as it is, byte for byte.
  if (theirs.bytes == base.bytes || theirs.bytes == ours.bytes) {
    result.bytes = ours.bytes;
    return result;
  }
  if (ours.bytes == base.bytes) {
    result.bytes = theirs.bytes;
    return result;
  }
  tavix::LEVELHEADER header;
  merge_header(base, ours, theirs, header, result.conflicts);
  std::array<uint16_t, tavix::MAP_CELLS> map{};
  merge_cells(base, ours, theirs, map, result.conflicts);
  const std::vector<tavix::ACTORRECORD> actors = merge_actors(base, ours, theirs, result.conflicts);
  result.bytes = tavix::encode_level_file(header, actors, int(actors.size() - 1), map);
  if (result.bytes.empty())
    throw ToolError{"the merged level holds more actors than a level file can"};
  return result;
}

int run_merge(const CommandLine& line, std::ostream&, std::ostream& err) {
  const MergeArguments parsed = parse_merge(line);
  const LevelSource base = read_level(fs::u8path(parsed.levels[0]));
  const LevelSource ours = read_level(fs::u8path(parsed.levels[1]));
  const LevelSource theirs = read_level(fs::u8path(parsed.levels[2]));
  const LevelMerge result = merge_levels(base, ours, theirs);
  save_file(fs::u8path(parsed.output), result.bytes);
  for (const std::string& conflict : result.conflicts) err << "conflict: " << conflict << "\n";
  return result.conflicts.empty() ? 0 : STATUS_CONFLICTS;
}

} // namespace leveltools
