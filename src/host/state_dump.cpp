/*
 * Joins the level, the brush, the screen's text and the mouse pointer into one JSON text. The
 * helpers read the shared globals or the platform's state and return finished JSON values, which
 * state_dump_json() writes as named fields in a fixed order. json_list() and field() put no quotes
 * around the values they are given, so text has to pass through json_string() on its way in.
 */
#include "host/state_dump.h"

#include <algorithm>
#include <vector>

#include "editor/editing/brush.h"
#include "model/globals.h"
#include "model/level_edits.h"
#include "output/json_text.h"
#include "platform/content_hash.h"
#include "platform/mouse.h"
#include "platform/screen.h"

namespace host {
namespace {

std::string json_bool(bool value) { return value ? "true" : "false"; }

template <typename Item, typename Format>
std::string json_list(const std::vector<Item>& items, Format format) {
  // format has to return a std::string, since the separator before it is a plain char pointer.
  // Items 3 and 7 give [3, 7]; an empty vector gives [].
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + format(items[i]);
  return out + "]";
}

std::string number(long long value) { return std::to_string(value); }

std::string header_json() {
  using tavix::LEVEL;
  return "{\"background\": " + number(LEVEL.BACKGROUND) + ", \"music\": " + number(LEVEL.MUSIC) +
         ", \"xlength\": " + number(LEVEL.XLENGTH) + ", \"ylength\": " + number(LEVEL.YLENGTH) +
         ", \"datastart\": " + number(LEVEL.DATASTART) +
         ", \"numberactors\": " + number(LEVEL.NUMBERACTORS) + "}";
}

std::string actors_json() {
  // ACTOR holds entries 0..NUMBERACTORS; never read past what is there.
  const long last =
      std::min<long>(tavix::LEVEL.NUMBERACTORS, static_cast<long>(tavix::ACTOR.size()) - 1);
  std::vector<tavix::ACTORRECORD> actors;
  // Entry 0 is left out. With NUMBERACTORS 5 but four entries in ACTOR, last is 3 and entries 1 to
  // 3 are listed; an empty ACTOR makes last -1 and the list empty.
  for (long i = 1; i <= last; ++i) actors.push_back(tavix::ACTOR[static_cast<size_t>(i)]);
  return json_list(actors, [](const tavix::ACTORRECORD& actor) {
    return "[" + number(actor.ID) + ", " + number(actor.XPOSITION) + ", " +
           number(actor.YPOSITION) + "]";
  });
}

std::string brush_json() {
  std::vector<std::vector<uint16_t>> rows;
  tavix::walk_buffer([&](int ROW, int, uint16_t value) {
    // If the first cell comes in row 2, rows grows to three, and rows 0 and 1 stay [] unless later
    // cells fill them.
    if (static_cast<size_t>(ROW) >= rows.size()) rows.resize(static_cast<size_t>(ROW) + 1);
    // The column goes unused: values stand in the order walk_buffer() visits them.
    rows[static_cast<size_t>(ROW)].push_back(value);
  });
  // Rows are made only up to the last one with a cell, so trailing empty rows never appear.
  return json_list(rows, [](const std::vector<uint16_t>& row) {
    return json_list(row, [](uint16_t value) { return number(value); });
  });
}

std::string text_json() {
  std::vector<std::string> rows;
  // Screen rows count from 1, so the first item of the list is row 1.
  for (int row = 1; row <= platform::TEXT_ROWS; ++row) {
    std::string text;
    for (int column = 1; column <= platform::TEXT_COLUMNS; ++column)
      text += platform::screen_text_at(row, column);
    rows.push_back(text);
  }
  return json_list(rows, json_string);
}

std::string pointer_json() {
  const platform::MouseState& mouse = platform::mouse_state();
  return "{\"x\": " + number(mouse.x) + ", \"y\": " + number(mouse.y) +
         ", \"visible\": " + json_bool(platform::mouse_pointer_visible()) + ", \"range\": [" +
         number(mouse.xmin) + ", " + number(mouse.xmax) + ", " + number(mouse.ymin) + ", " +
         number(mouse.ymax) + "]}";
}

} // namespace

std::string state_dump_json() {
  using namespace tavix;
  std::string out = "{\n";
  // JSON allows no comma after the last member, so only the final call passes last; new fields go
  // before it.
  const auto field = [&](const char* name, const std::string& value, bool last = false) {
    out += "  " + json_string(name) + ": " + value + (last ? "\n" : ",\n");
  };
  field("episode", number(TAVIX.EPISODE));
  field("level", number(TAVIX.LEVEL));
  field("editmode", json_string(EDITMODE == ACTORS ? "ACTORS" : "TILES"));
  field("actorson", json_bool(ACTORSON != FALSE));
  field("levelsaved", json_bool(LEVELSAVED != FALSE));
  // What a save would write, told apart by its hash (a recovery copy holds the same bytes).
  field("levelhash", json_string(platform::hash_text(platform::content_hash(open_level_bytes()))));
  field("levelposition", "[" + number(LEVELPOSITION.X) + ", " + number(LEVELPOSITION.Y) + "]");
  field("actorbuffer", number(ACTORBUFFER));
  field("libraryposition", number(LIBRARYPOSITION));
  field("header", header_json());
  field("actors", actors_json());
  field("brush", brush_json());
  field("text", text_json());
  field("pointer", pointer_json(), true);
  return out + "}";
}

} // namespace host
