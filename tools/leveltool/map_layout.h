#pragma once
// How a level is laid out as a TMX map: the names and numbers export writes and import
// expects. The cell values' tiles are in tile_mapping.h.
#include <cstdint>

#include "model/globals.h"

namespace leveltools {

constexpr const char* TILE_LAYER = "tiles";
constexpr const char* ACTOR_LAYER = "actors";

// The tilesets, beside the map, in this order; each file is its name and the ending of its
// form (.tsx beside a TMX map, .tsj beside a JSON map).
constexpr const char* SOLID_TILESET_NAME = "tiles";
constexpr const char* SOLID_PICTURE_FILE = "tiles.png";
constexpr const char* MASKED_TILESET_NAME = "masktile";
constexpr const char* MASKED_PICTURE_FILE = "masktile.png";
constexpr const char* ACTOR_TILESET_NAME = "actors";
constexpr const char* ACTOR_PICTURE_DIR = "actors"; // one <type>.png per actor type
constexpr uint32_t SOLID_FIRSTGID = 1;
constexpr uint32_t MASKED_FIRSTGID = SOLID_FIRSTGID + 2000;
constexpr uint32_t ACTOR_FIRSTGID = MASKED_FIRSTGID + 1000;

// Actor tile n pictures type n; the tile after the last type stands for types without a row
// in the actor table, which draw nothing.
constexpr int UNKNOWN_TYPE_TILE = tavix::ACTOR_TYPES;

// Map properties.
constexpr const char* BACKGROUND_PROPERTY = "background";
constexpr const char* MUSIC_PROPERTY = "music";
// Cells whose value the grid cannot show: "x,y=value" items separated by spaces.
constexpr const char* CELL_VALUES_PROPERTY = "cell_values";
// Actor tiles and objects. An object's name and object type are its type's name (a name of
// actor_names.h); its int property `type` is the truth, the names stand in when it is missing.
constexpr const char* TYPE_PROPERTY = "type";
constexpr const char* ANCHOR_X_PROPERTY = "anchor_x";
constexpr const char* ANCHOR_Y_PROPERTY = "anchor_y";

} // namespace leveltools
