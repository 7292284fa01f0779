#include "leveltool/level_diff.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <tuple>

#include "leveltool/level_graphics.h"
#include "leveltool/level_naming.h"
#include "leveltool/list_writer.h"
#include "model/actor_geometry.h"

namespace leveltools {

namespace {

namespace fs = std::filesystem;

constexpr int STATUS_NO_PICTURE = 2;
constexpr uint8_t CELL_OUTLINE = 12;  // light red
constexpr uint8_t ACTOR_OUTLINE = 14; // yellow

void compare_header(const LevelSource& before, const LevelSource& after,
                    std::vector<std::string>& lines) {
  const tavix::LEVELHEADER& a = before.level.header;
  const tavix::LEVELHEADER& b = after.level.header;
  const auto field = [&](const char* name, uint64_t from, uint64_t to) {
    if (from != to)
      lines.push_back(std::string(name) + ": " + std::to_string(from) + " -> " +
                      std::to_string(to));
  };
  field("background", a.BACKGROUND, b.BACKGROUND);
  field("music", a.MUSIC, b.MUSIC);
  field("width", a.XLENGTH, b.XLENGTH);
  field("height", a.YLENGTH, b.YLENGTH);
  // Only a size its header does not account for: a new actor lengthens every file.
  if (before.file_size - implied_file_size(before.level) !=
      after.file_size - implied_file_size(after.level))
    field("file size", before.file_size, after.file_size);
  if (a.XLENGTH != b.XLENGTH) lines.push_back("map not compared cell by cell: the widths differ");
}

std::vector<size_t> live_entries(const tavix::LevelFile& level) {
  std::vector<size_t> live;
  // Each list made at its full size once: a level holds up to 21,845 actors, and a large
  // block grown by doubling is new memory at every step.
  live.reserve(level.actors.size());
  for (size_t i = 1; i < level.actors.size(); ++i)
    if (level.actors[i].ID >= 0) live.push_back(i);
  return live;
}

// Pairs each unpaired old actor with the first unpaired new one of the same key, in list order.
template <typename Key> void pair_by(const ActorPairing& pairing, std::vector<int>& partner,
                                     std::vector<bool>& after_paired, Key key) {
  // Nothing to pair on one side (a level against an empty one): no table of the other side.
  if (std::find(partner.begin(), partner.end(), -1) == partner.end() ||
      std::find(after_paired.begin(), after_paired.end(), false) == after_paired.end())
    return;
  std::map<decltype(key(tavix::ACTORRECORD{})), std::deque<size_t>> waiting;
  for (size_t j = 0; j < pairing.after.size(); ++j)
    if (!after_paired[j]) waiting[key(pairing.after_actor(j))].push_back(j);
  for (size_t i = 0; i < pairing.before.size(); ++i) {
    if (partner[i] >= 0) continue;
    const auto found = waiting.find(key(pairing.before_actor(i)));
    if (found == waiting.end() || found->second.empty()) continue;
    const size_t j = found->second.front();
    found->second.pop_front();
    partner[i] = int(j);
    after_paired[j] = true;
  }
}

void compare_actors(const tavix::LevelFile& before_level, const tavix::LevelFile& after_level,
                    std::vector<ActorChange>& changes) {
  // The same list entry by entry (a diff of map edits alone) pairs every actor with itself.
  if (std::equal(before_level.actors.begin(), before_level.actors.end(), after_level.actors.begin(),
                 after_level.actors.end(), same_actor))
    return;
  const ActorPairing pairing = pair_actors(before_level, after_level);
  // What became of each old actor, found once: the changes are listed kind by kind.
  constexpr uint8_t KEPT = 0xFF;
  std::vector<uint8_t> kinds(pairing.before.size(), KEPT);
  size_t unpaired = 0;
  for (size_t i = 0; i < pairing.before.size(); ++i)
    if (const std::optional<ActorChangeKind> change = pairing.change(i)) {
      kinds[i] = uint8_t(*change);
      ++unpaired;
    }
  for (size_t j = 0; j < pairing.after.size(); ++j) unpaired += pairing.added(j);
  if (unpaired == 0) return;
  changes.reserve(unpaired);
  for (size_t i = 0; i < pairing.before.size(); ++i)
    if (kinds[i] == uint8_t(ActorChangeKind::REMOVED))
      changes.push_back({ActorChangeKind::REMOVED, pairing.before_actor(i), {}});
  for (size_t j = 0; j < pairing.after.size(); ++j)
    if (pairing.added(j)) changes.push_back({ActorChangeKind::ADDED, {}, pairing.after_actor(j)});
  for (const ActorChangeKind kind : {ActorChangeKind::MOVED, ActorChangeKind::RETYPED})
    for (size_t i = 0; i < pairing.before.size(); ++i)
      if (kinds[i] == uint8_t(kind))
        changes.push_back(
            {kind, pairing.before_actor(i), pairing.after_actor(size_t(pairing.partner[i]))});
}

// A level against an empty one lists every one of up to 21,845 actors.
void write_actor_line(ListWriter& lines, const ActorChange& change) {
  const auto at = [&](const tavix::ACTORRECORD& actor) {
    lines.cell_position(actor.XPOSITION, actor.YPOSITION);
  };
  switch (change.kind) {
    case ActorChangeKind::REMOVED:
    case ActorChangeKind::ADDED: {
      const bool removed = change.kind == ActorChangeKind::REMOVED;
      const tavix::ACTORRECORD& actor = removed ? change.before : change.after;
      lines.text(removed ? "actor removed: " : "actor added: ");
      lines.actor_type_label(actor.ID).text(" at ");
      at(actor);
      break;
    }
    case ActorChangeKind::MOVED:
      lines.text("actor moved: ").actor_type_label(change.after.ID).text(" from ");
      at(change.before);
      lines.text(" to ");
      at(change.after);
      break;
    case ActorChangeKind::RETYPED:
      lines.text("actor retyped at ");
      at(change.after);
      lines.text(": ").actor_type_label(change.before.ID).text(" -> ");
      lines.actor_type_label(change.after.ID);
      break;
  }
  lines.character('\n');
}

void append_actor_lines(std::string& out, const std::vector<ActorChange>& changes) {
  ListWriter lines(out);
  for (const ActorChange& change : changes) write_actor_line(lines, change);
}

// A one-pixel frame around the pixels (left, top)..(right, bottom), as far as it is on the picture.
void draw_frame(Image& image, int left, int top, int right, int bottom, uint8_t colour) {
  const auto put = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < image.width && y < image.height)
      image.pixels[size_t(y) * image.width + x] = colour;
  };
  for (int x = left; x <= right; ++x) {
    put(x, top);
    put(x, bottom);
  }
  for (int y = top; y <= bottom; ++y) {
    put(left, y);
    put(right, y);
  }
}

// Cells are 8 pixels wide and high, and the right and bottom cells belong to the frame: cells (2,
// 1) to (3, 1) give pixels (16, 8) to (31, 15).
void frame_cells(Image& image, int left, int top, int right, int bottom, uint8_t colour) {
  draw_frame(image, left * 8, top * 8, right * 8 + 7, bottom * 8 + 7, colour);
}

// Around the actor's pictures, or its cell alone when it draws none.
void frame_actor(Image& image, const tavix::ACTORRECORD& actor) {
  // Starting from the actor's own cell keeps that cell inside the frame whatever the parts'
  // offsets are.
  int left = actor.XPOSITION, top = actor.YPOSITION, right = left, bottom = top;
  tavix::SpritePart parts[tavix::MAX_ACTOR_PARTS];
  const int count = tavix::actor_parts(actor.ID, parts);
  // Offsets and sizes count cells, and the -1 turns a size into the last cell covered. An actor at
  // (10, 5) with one part at dx 0, dy -1, 2 wide and 2 high is framed from (10, 4) to (11, 5).
  for (int p = 0; p < count; ++p) {
    left = std::min(left, actor.XPOSITION + parts[p].dx);
    top = std::min(top, actor.YPOSITION + parts[p].dy);
    right = std::max(right, actor.XPOSITION + parts[p].dx + parts[p].width - 1);
    bottom = std::max(bottom, actor.YPOSITION + parts[p].dy + parts[p].height - 1);
  }
  frame_cells(image, left, top, right, bottom, ACTOR_OUTLINE);
}

struct DiffArguments {
  std::vector<std::string> levels;
  bool every_cell = false;
  std::string png;
  std::string data_dir;
};

DiffArguments parse_diff(const CommandLine& line) {
  DiffArguments parsed;
  parsed.levels = line.inputs;
  parsed.every_cell = line.has("--cells");
  parsed.png = line.value("--png");
  parsed.data_dir = line.value("--dir");
  if (parsed.levels.size() != 2) throw ToolError{"diff needs two level files, OLD and NEW", true};
  return parsed;
}

// Calls visit(x, y) for each cell of a width x height grid, row by row, whose stored value
// differs between the maps. Runs of equal cells are passed over a block at a time: a level
// compared with an edit of itself differs in a few cells of 32,767.
template <typename Visit> void for_each_changed_cell(const tavix::LevelFile& before,
                                                     const tavix::LevelFile& after, int width,
                                                     int height, Visit visit) {
  constexpr size_t BLOCK = 64;
  const size_t end = std::min(size_t(width) * size_t(height), size_t(tavix::MAP_CELLS));
  const uint16_t* const a = before.map.data();
  const uint16_t* const b = after.map.data();
  for (size_t i = 0; i < end;) {
    if (i + BLOCK <= end && std::memcmp(a + i, b + i, BLOCK * sizeof(uint16_t)) == 0) {
      i += BLOCK;
      continue;
    }
    for (const size_t stop = std::min(i + BLOCK, end); i < stop; ++i)
      if (a[i] != b[i]) visit(int(i % size_t(width)), int(i / size_t(width)));
  }
}

} // namespace

// Greedy rectangles: from each changed cell not yet covered, as far right as the same change
// goes, then as far down as whole rows of it go.
bool same_actor(const tavix::ACTORRECORD& a, const tavix::ACTORRECORD& b) {
  return a.ID == b.ID && a.XPOSITION == b.XPOSITION && a.YPOSITION == b.YPOSITION;
}

std::vector<CellArea> changed_areas(const tavix::LevelFile& before, const tavix::LevelFile& after) {
  std::vector<CellArea> areas;
  const int width = before.header.XLENGTH;
  const int height = before.header.YLENGTH;
  if (width != after.header.XLENGTH || width == 0) return areas;
  const auto changed = [&](int x, int y) {
    const size_t i = size_t(y) * width + x;
    return i < size_t(tavix::MAP_CELLS) && before.map[i] != after.map[i];
  };
  // Made at the first change, so that equal maps need none.
  std::vector<bool> seen;
  std::vector<std::pair<int, int>> waiting;
  for_each_changed_cell(before, after, width, height, [&](int x, int y) {
    if (seen.empty()) seen.assign(size_t(width) * height, false);
    if (seen[size_t(y) * width + x]) return;
    const size_t first = size_t(y) * width + x;
    CellArea area{x, y, x, y, 0, before.map[first], after.map[first]};
    seen[first] = true;
    waiting.push_back({x, y});
    while (!waiting.empty()) {
      const auto [cx, cy] = waiting.back();
      waiting.pop_back();
      const size_t i = size_t(cy) * width + cx;
      ++area.changed;
      if (before.map[i] != area.from || after.map[i] != area.to) area.from = area.to = std::nullopt;
      area.left = std::min(area.left, cx);
      area.top = std::min(area.top, cy);
      area.right = std::max(area.right, cx);
      area.bottom = std::max(area.bottom, cy);
      for (int ny = std::max(cy - 1, 0); ny <= std::min(cy + 1, height - 1); ++ny)
        for (int nx = std::max(cx - 1, 0); nx <= std::min(cx + 1, width - 1); ++nx) {
          const size_t n = size_t(ny) * width + nx;
          if (seen[n] || !changed(nx, ny)) continue;
          seen[n] = true;
          waiting.push_back({nx, ny});
        }
    }
    areas.push_back(area);
  });
  return areas;
}

std::vector<CellChange> changed_cells(const tavix::LevelFile& before,
                                      const tavix::LevelFile& after) {
  std::vector<CellChange> changes;
  const int width = before.header.XLENGTH;
  const int height = before.header.YLENGTH;
  if (width != after.header.XLENGTH || width == 0) return changes;
  const auto index = [&](int x, int y) { return size_t(y) * width + x; };
  const auto changed = [&](int x, int y) {
    const size_t i = index(x, y);
    return i < size_t(tavix::MAP_CELLS) && before.map[i] != after.map[i];
  };
  // Bytes, not bits: every cell of the map is looked up here; made at the first change, so
  // that equal maps need none.
  std::vector<uint8_t> covered;
  const auto same_change = [&](int x, int y, size_t first) {
    return !covered[index(x, y)] && changed(x, y) && before.map[index(x, y)] == before.map[first] &&
           after.map[index(x, y)] == after.map[first];
  };
  for_each_changed_cell(before, after, width, height, [&](int x, int y) {
    if (covered.empty()) covered.assign(size_t(width) * height, 0);
    if (covered[index(x, y)]) return;
    const size_t first = index(x, y);
    int right = x;
    while (right + 1 < width && same_change(right + 1, y, first)) ++right;
    int bottom = y;
    const auto whole_row = [&](int row) {
      for (int column = x; column <= right; ++column)
        if (!same_change(column, row, first)) return false;
      return true;
    };
    while (bottom + 1 < height && whole_row(bottom + 1)) ++bottom;
    for (int row = y; row <= bottom; ++row)
      for (int column = x; column <= right; ++column) covered[index(column, row)] = 1;
    changes.push_back({x, y, right, bottom, before.map[first], after.map[first]});
  });
  return changes;
}

// By list position first, then by type and cell, so that an actor taken out of the middle
// of the list does not make every later one look changed; then what stayed on its cell with
// another type (retyped), then what kept its type on another cell (moved).
ActorPairing pair_actors(const tavix::LevelFile& before, const tavix::LevelFile& after) {
  ActorPairing pairing;
  pairing.before_level = &before;
  pairing.after_level = &after;
  pairing.before = live_entries(before);
  pairing.after = live_entries(after);
  pairing.partner.assign(pairing.before.size(), -1);
  std::vector<bool> after_paired(pairing.after.size(), false);
  const size_t both = std::min(pairing.before.size(), pairing.after.size());
  for (size_t i = 0; i < both; ++i)
    if (same_actor(pairing.before_actor(i), pairing.after_actor(i))) {
      pairing.partner[i] = int(i);
      after_paired[i] = true;
    }
  pair_by(pairing, pairing.partner, after_paired, [](const tavix::ACTORRECORD& a) {
    return std::make_tuple(a.ID, a.XPOSITION, a.YPOSITION);
  });
  pair_by(pairing, pairing.partner, after_paired,
          [](const tavix::ACTORRECORD& a) { return std::make_pair(a.XPOSITION, a.YPOSITION); });
  pair_by(pairing, pairing.partner, after_paired, [](const tavix::ACTORRECORD& a) { return a.ID; });
  pairing.partner_of_after.assign(pairing.after.size(), -1);
  for (size_t i = 0; i < pairing.before.size(); ++i)
    if (pairing.partner[i] >= 0) pairing.partner_of_after[size_t(pairing.partner[i])] = int(i);
  return pairing;
}

std::optional<ActorChangeKind> ActorPairing::change(size_t i) const {
  if (partner[i] < 0) return ActorChangeKind::REMOVED;
  const tavix::ACTORRECORD& was = before_actor(i);
  const tavix::ACTORRECORD& now = after_actor(size_t(partner[i]));
  if (same_actor(was, now)) return std::nullopt;
  if (was.XPOSITION == now.XPOSITION && was.YPOSITION == now.YPOSITION)
    return ActorChangeKind::RETYPED;
  return ActorChangeKind::MOVED;
}

LevelDifferences compare_levels(const LevelSource& before, const LevelSource& after) {
  LevelDifferences differences;
  compare_header(before, after, differences.header);
  differences.cells = changed_cells(before.level, after.level);
  differences.areas = changed_areas(before.level, after.level);
  compare_actors(before.level, after.level, differences.actors);
  return differences;
}

std::string difference_lines(const LevelDifferences& differences, bool every_cell) {
  std::string out;
  append_difference_lines(differences, every_cell, out);
  return out;
}

void append_difference_lines(const LevelDifferences& differences, bool every_cell,
                             std::string& out) {
  // Room for the usual lines at once: a level against an empty one lists every actor.
  out.reserve(out.size() + 64 * (differences.header.size() + differences.areas.size() +
                                 differences.actors.size()));
  for (const std::string& line : differences.header) out += line + "\n";
  if (every_cell)
    for (const CellChange& cells : differences.cells)
      out += cell_rectangle(cells.left, cells.top, cells.right, cells.bottom) + ": " +
             cell_value_name(cells.from) + " -> " + cell_value_name(cells.to) + "\n";
  else
    for (const CellArea& area : differences.areas) {
      out += cell_rectangle(area.left, area.top, area.right, area.bottom) + ": ";
      if (area.changed > 1) out += std::to_string(area.changed) + " changed";
      if (area.from)
        out += (area.changed > 1 ? ", " : "") + cell_value_name(*area.from) + " -> " +
               cell_value_name(*area.to);
      out += "\n";
    }
  append_actor_lines(out, differences.actors);
}

// Needs the graphics loaded, as render_level draws the new level first. Actor frames are drawn
// after the cell frames and so cover them where they meet.
Image difference_picture(const tavix::LevelFile& after, const LevelDifferences& differences) {
  Image image = render_level(after, RenderOptions{});
  for (const CellChange& cells : differences.cells)
    frame_cells(image, cells.left, cells.top, cells.right, cells.bottom, CELL_OUTLINE);
  for (const ActorChange& change : differences.actors) {
    // An added actor has no old record and a removed one no new record, so that side is not
    // framed. A moved actor gets a frame at both places.
    if (change.kind != ActorChangeKind::ADDED) frame_actor(image, change.before);
    if (change.kind != ActorChangeKind::REMOVED) frame_actor(image, change.after);
  }
  return image;
}

int run_diff(const CommandLine& line, std::ostream& out, std::ostream& err) {
  const DiffArguments parsed = parse_diff(line);
  const LevelSource before = read_level(fs::u8path(parsed.levels[0]));
  const LevelSource after = read_level(fs::u8path(parsed.levels[1]));
  const LevelDifferences differences = compare_levels(before, after);
  out << difference_lines(differences, parsed.every_cell);
  const int status = differences.empty() ? 0 : 1;
  if (parsed.png.empty()) return status;
  // The words stand without the picture: graphics that cannot be read cost only the picture.
  try {
    load_graphics(graphics_folder(parsed.data_dir, parsed.levels[1]));
    save_image(fs::u8path(parsed.png), difference_picture(after.level, differences));
  } catch (const ToolError& error) {
    report_error(err, "no picture made: " + error.message);
    return STATUS_NO_PICTURE;
  }
  return status;
}

} // namespace leveltools
