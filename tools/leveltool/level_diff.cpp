#include "leveltool/level_diff.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <tuple>

#include "leveltool/level_graphics.h"
#include "leveltool/level_naming.h"
#include "model/actor_geometry.h"

namespace leveltools {

namespace {

namespace fs = std::filesystem;

constexpr uint8_t CELL_OUTLINE = 12;  // light red
constexpr uint8_t ACTOR_OUTLINE = 14; // yellow

void compare_header(const LevelSource& before, const LevelSource& after, std::vector<std::string>& lines) {
  const tavix::LEVELHEADER& a = before.level.header;
  const tavix::LEVELHEADER& b = after.level.header;
  const auto field = [&](const char* name, uint64_t from, uint64_t to) {
    if (from != to) lines.push_back(std::string(name) + ": " + std::to_string(from) + " -> " + std::to_string(to));
  };
  field("background", a.BACKGROUND, b.BACKGROUND);
  field("music", a.MUSIC, b.MUSIC);
  field("width", a.XLENGTH, b.XLENGTH);
  field("height", a.YLENGTH, b.YLENGTH);
  // Only a size its header does not account for: a new actor lengthens every file.
  if (before.file_size - implied_file_size(before.level) != after.file_size - implied_file_size(after.level))
    field("file size", before.file_size, after.file_size);
  if (a.XLENGTH != b.XLENGTH) lines.push_back("map not compared cell by cell: the widths differ");
}

// Greedy rectangles: from each changed cell not yet covered, as far right as the same change
// goes, then as far down as whole rows of it go.
void compare_cells(const tavix::LevelFile& before, const tavix::LevelFile& after, std::vector<CellChange>& changes) {
  const int width = before.header.XLENGTH;
  const int height = before.header.YLENGTH;
  if (width != after.header.XLENGTH || width == 0) return;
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
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!changed(x, y)) continue;
      if (covered.empty()) covered.assign(size_t(width) * height, 0);
      if (covered[index(x, y)]) continue;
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
    }
  }
}

std::vector<tavix::ACTORRECORD> live_actors(const tavix::LevelFile& level) {
  std::vector<tavix::ACTORRECORD> live;
  live.reserve(level.actors.size());
  for (size_t i = 1; i < level.actors.size(); ++i)
    if (level.actors[i].ID >= 0) live.push_back(level.actors[i]);
  return live;
}

bool same_actor(const tavix::ACTORRECORD& a, const tavix::ACTORRECORD& b) {
  return a.ID == b.ID && a.XPOSITION == b.XPOSITION && a.YPOSITION == b.YPOSITION;
}

// Pairs each unpaired old actor with the first unpaired new one of the same key, in list order.
template <typename Key>
void pair_by(const std::vector<tavix::ACTORRECORD>& before, const std::vector<tavix::ACTORRECORD>& after,
             std::vector<int>& partner_of_before, std::vector<bool>& after_paired, Key key) {
  // Nothing to pair on one side (a level against an empty one): no table of the other side.
  if (std::find(partner_of_before.begin(), partner_of_before.end(), -1) == partner_of_before.end() ||
      std::find(after_paired.begin(), after_paired.end(), false) == after_paired.end())
    return;
  std::map<decltype(key(after[0])), std::deque<size_t>> waiting;
  for (size_t j = 0; j < after.size(); ++j)
    if (!after_paired[j]) waiting[key(after[j])].push_back(j);
  for (size_t i = 0; i < before.size(); ++i) {
    if (partner_of_before[i] >= 0) continue;
    const auto found = waiting.find(key(before[i]));
    if (found == waiting.end() || found->second.empty()) continue;
    const size_t j = found->second.front();
    found->second.pop_front();
    partner_of_before[i] = int(j);
    after_paired[j] = true;
  }
}

// By list position first, then by type and cell, so that an actor taken out of the middle
// of the list does not make every later one look changed; then what stayed on its cell with
// another type (retyped), then what kept its type on another cell (moved).
void compare_actors(const tavix::LevelFile& before_level, const tavix::LevelFile& after_level,
                    std::vector<ActorChange>& changes) {
  const std::vector<tavix::ACTORRECORD> before = live_actors(before_level);
  const std::vector<tavix::ACTORRECORD> after = live_actors(after_level);
  std::vector<int> partner(before.size(), -1);
  std::vector<bool> after_paired(after.size(), false);
  for (size_t i = 0; i < std::min(before.size(), after.size()); ++i)
    if (same_actor(before[i], after[i])) {
      partner[i] = int(i);
      after_paired[i] = true;
    }
  pair_by(before, after, partner, after_paired,
          [](const tavix::ACTORRECORD& a) { return std::make_tuple(a.ID, a.XPOSITION, a.YPOSITION); });
  const std::vector<int> unchanged = partner;
  pair_by(before, after, partner, after_paired,
          [](const tavix::ACTORRECORD& a) { return std::make_pair(a.XPOSITION, a.YPOSITION); });
  const std::vector<int> on_same_cell = partner;
  pair_by(before, after, partner, after_paired, [](const tavix::ACTORRECORD& a) { return a.ID; });

  for (size_t i = 0; i < before.size(); ++i)
    if (partner[i] < 0) changes.push_back({ActorChangeKind::REMOVED, before[i], {}});
  for (size_t j = 0; j < after.size(); ++j)
    if (!after_paired[j]) changes.push_back({ActorChangeKind::ADDED, {}, after[j]});
  for (const ActorChangeKind kind : {ActorChangeKind::MOVED, ActorChangeKind::RETYPED})
    for (size_t i = 0; i < before.size(); ++i) {
      if (unchanged[i] >= 0 || partner[i] < 0) continue;
      const bool retyped = on_same_cell[i] >= 0;
      if (retyped == (kind == ActorChangeKind::RETYPED)) changes.push_back({kind, before[i], after[size_t(partner[i])]});
    }
}

void append_at(std::string& out, const tavix::ACTORRECORD& actor) {
  append_cell_position(out, actor.XPOSITION, actor.YPOSITION);
}

// Appended to `out`: a level against an empty one lists every actor.
void append_actor_line(std::string& out, const ActorChange& change) {
  switch (change.kind) {
  case ActorChangeKind::REMOVED:
    out += "actor removed: ";
    append_actor_type_label(out, change.before.ID);
    out += " at ";
    append_at(out, change.before);
    break;
  case ActorChangeKind::ADDED:
    out += "actor added: ";
    append_actor_type_label(out, change.after.ID);
    out += " at ";
    append_at(out, change.after);
    break;
  case ActorChangeKind::MOVED:
    out += "actor moved: ";
    append_actor_type_label(out, change.after.ID);
    out += " from ";
    append_at(out, change.before);
    out += " to ";
    append_at(out, change.after);
    break;
  case ActorChangeKind::RETYPED:
    out += "actor retyped at ";
    append_at(out, change.after);
    out += ": ";
    append_actor_type_label(out, change.before.ID);
    out += " -> ";
    append_actor_type_label(out, change.after.ID);
    break;
  }
  out += '\n';
}

// A one-pixel frame around the pixels (left, top)..(right, bottom), as far as it is on the picture.
void draw_frame(Image& image, int left, int top, int right, int bottom, uint8_t colour) {
  const auto put = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < image.width && y < image.height) image.pixels[size_t(y) * image.width + x] = colour;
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

void frame_cells(Image& image, int left, int top, int right, int bottom, uint8_t colour) {
  draw_frame(image, left * 8, top * 8, right * 8 + 7, bottom * 8 + 7, colour);
}

// Around the actor's pictures, or its cell alone when it draws none.
void frame_actor(Image& image, const tavix::ACTORRECORD& actor) {
  int left = actor.XPOSITION, top = actor.YPOSITION, right = left, bottom = top;
  tavix::SpritePart parts[tavix::MAX_ACTOR_PARTS];
  const int count = tavix::actor_parts(actor.ID, parts);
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
  std::string png;
  std::string data_dir;
};

DiffArguments parse_diff(const std::vector<std::string>& args) {
  DiffArguments parsed;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--png") parsed.png = option_value(args, i);
    else if (arg == "--dir") parsed.data_dir = option_value(args, i);
    else if (!arg.empty() && arg[0] == '-') throw ToolError{"unknown option '" + arg + "' for diff"};
    else parsed.levels.push_back(arg);
  }
  if (parsed.levels.size() != 2) throw ToolError{"diff needs two level files, OLD and NEW", true};
  return parsed;
}

} // namespace

LevelDifferences compare_levels(const LevelSource& before, const LevelSource& after) {
  LevelDifferences differences;
  compare_header(before, after, differences.header);
  compare_cells(before.level, after.level, differences.cells);
  compare_actors(before.level, after.level, differences.actors);
  return differences;
}

std::string difference_lines(const LevelDifferences& differences) {
  std::string out;
  for (const std::string& line : differences.header) out += line + "\n";
  for (const CellChange& cells : differences.cells) {
    const bool one = cells.left == cells.right && cells.top == cells.bottom;
    out += (one ? "cell " + cell_position(cells.left, cells.top)
                : "cells " + cell_position(cells.left, cells.top) + "-" + cell_position(cells.right, cells.bottom)) +
           ": " + cell_value_name(cells.from) + " -> " + cell_value_name(cells.to) + "\n";
  }
  for (const ActorChange& change : differences.actors) append_actor_line(out, change);
  return out;
}

Image difference_picture(const tavix::LevelFile& after, const LevelDifferences& differences) {
  Image image = render_level(after, RenderOptions{});
  for (const CellChange& cells : differences.cells)
    frame_cells(image, cells.left, cells.top, cells.right, cells.bottom, CELL_OUTLINE);
  for (const ActorChange& change : differences.actors) {
    if (change.kind != ActorChangeKind::ADDED) frame_actor(image, change.before);
    if (change.kind != ActorChangeKind::REMOVED) frame_actor(image, change.after);
  }
  return image;
}

int run_diff(const std::vector<std::string>& args, std::ostream& out) {
  const DiffArguments parsed = parse_diff(args);
  const LevelSource before = read_level(fs::u8path(parsed.levels[0]));
  const LevelSource after = read_level(fs::u8path(parsed.levels[1]));
  const LevelDifferences differences = compare_levels(before, after);
  if (!parsed.png.empty()) {
    load_graphics(graphics_folder(parsed.data_dir, parsed.levels[1]));
    save_image(fs::u8path(parsed.png), difference_picture(after.level, differences));
  }
  out << difference_lines(differences);
  return differences.empty() ? 0 : 1;
}

} // namespace leveltools
