#pragma once
// The editor's whole state: global records, arrays and flags that live for the run.
// Record types whose name is also the name of a global carry the suffix record.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/map_cells.h"
#include "model/map_find.h"

namespace tavix {

struct LEVELHEADER {
  uint8_t BACKGROUND = 0;
  uint8_t MUSIC = 0;
  uint16_t XLENGTH = 0;
  uint16_t YLENGTH = 0;
  uint16_t DATASTART = 0;
  int16_t NUMBERACTORS = 0;
};

struct XY {
  int16_t X = 0;
  int32_t Y = 0;
};

struct ACTORRECORD {
  int16_t ID = 0;
  int16_t XPOSITION = 0;
  int16_t YPOSITION = 0;
};

struct ACTORINFORECORD {
  int16_t XLENGTH = 0;
  int16_t YLENGTH = 0;
  int32_t DATASTART = 0;
};

struct ACTORCODERECORD {
  int16_t SPRITE = 0;
  int16_t IMPOSEDSPRITE = 0;
  int16_t SPECIAL = 0;
};

struct TAVIXRECORD {
  uint8_t LEVEL = 0;
  uint8_t EPISODE = 0;
};

struct SELECTEDACTORRECORD {
  int32_t X = 0;
  int32_t Y = 0;
  int16_t CODE = 0;
};

struct BACKGROUNDRECORD {
  std::string FILENAME; // without the padding of the 12-character field
  uint8_t CODE = 0;
};

constexpr uint8_t FALSE = 0;
constexpr uint8_t TRUE = 1;
constexpr uint8_t MOVELEFT = 0;
constexpr uint8_t MOVERIGHT = 1;
constexpr uint8_t MOVEUP = 2;
constexpr uint8_t MOVEDOWN = 3;
constexpr uint8_t TILES = 0;
constexpr uint8_t ACTORS = 1;

constexpr int ACTOR_TYPES = 296; // type numbers 0..295
constexpr int FRAMES = 514;      // sprite frames 0..513
constexpr int ACTOR_DATA_BYTES = 191910;
constexpr int BUFFER_ENTRIES = 9280;
constexpr int MAX_SAVED_ACTORS = 21845; // 3 words each in a 16-bit word count

// Level (its history and saved state: model/level_edits.h).
extern LEVELHEADER LEVEL;
extern std::array<uint16_t, MAP_CELLS> LEVELDATA;
extern std::vector<ACTORRECORD> ACTOR; // 0..LEVEL.NUMBERACTORS; element 0 unused

// Graphics taken from the resource files, and the actor type table.
extern std::array<ACTORCODERECORD, ACTOR_TYPES> ACTORCODE;
extern std::array<ACTORINFORECORD, FRAMES> ACTORINFO;
extern std::vector<uint8_t> ACTORDATA; // ACTOR_DATA_BYTES once sized at start-up
extern std::array<std::array<uint8_t, 40>, 100> FONTS;
extern std::array<uint8_t, 600> TAVIXSPRITE;
extern std::array<uint8_t, 5120> REPAIRTILES;

// Brush and actor picker.
extern std::array<int32_t, BUFFER_ENTRIES> BUFFER;
extern std::array<SELECTEDACTORRECORD, 300> SELECTEDACTOR;

// Fixed per-episode tables: NUMBERLEVELS[episode], BACKGROUND[entry][episode],
// MUSIC[entry][episode]. Entries count from 1; 0 is unused.
constexpr int BACKGROUND_ENTRIES = 11;
constexpr int MUSIC_ENTRIES = 10;
extern std::array<uint8_t, 4> NUMBERLEVELS;
extern BACKGROUNDRECORD BACKGROUND[BACKGROUND_ENTRIES + 1][4];
extern BACKGROUNDRECORD MUSIC[MUSIC_ENTRIES + 1][4];

// Scalars.
extern uint8_t LEVELSAVED;
extern XY TILEDRAW;
extern XY LEVELPOSITION;
extern int32_t TILEID;
extern int16_t LIBRARYPOSITION;
extern int16_t TILENUM;
extern TAVIXRECORD TAVIX;
extern uint8_t EDITMODE;
extern uint8_t ACTORSON;
extern int16_t ACTORBUFFER;
extern XY CURSORPOS;
extern std::string VERSION;

// An actor a block copy took along with its cells: its type at an offset in cells from the
// brush's top-left cell.
struct BrushActor {
  int16_t dx = 0;
  int16_t dy = 0;
  int16_t ID = 0;
};

// The box the window hosts outline under the pointer, in pixels from the top-left of the
// pointer's cell; shown is false while the main loop is not what the screen shows.
struct BrushOutline {
  bool shown = false;
  int dx = 0, dy = 0, width = 0, height = 0;
};

// The find in progress ("G"): the overview marks its matches, and "G" with an empty reply
// goes on from its last match.
extern ActiveFind active_find;
// Whether a block copy takes along the actors standing in it ("7"; off at start), and the
// actors the brush holds (a stamp places them with its cells). Loading a level keeps them.
extern bool blocks_carry_actors;
extern std::vector<BrushActor> brush_actors;
// Whether the window hosts outline the brush under the pointer ("V"; the host remembers it),
// and the outline the main loop shows now.
extern bool brush_outline_on;
extern BrushOutline brush_outline;

// Every global back to its value before start-up (all zero, empty list of two elements
// not yet made): a fresh editor for each test and each run.
void reset_globals();

// What the level file and the block library held when the editor last read or wrote them
// (editor/level/disk_watch.h), to tell a change another program made since. Project state,
// not the design's: a size and a hash of the bytes, never a time alone.
struct FileOnDisk {
  std::string name; // the plain name watched; empty: nothing watched
  bool exists = false;
  uint64_t size = 0;
  uint64_t hash = 0;
};
extern FileOnDisk level_on_disk;
extern FileOnDisk library_on_disk;

// The recovery copy's keeper (editor/level/recovery_copy.h): when it last looked at the level,
// and the hash of the level bytes the copy under `key` holds (or the user chose to drop).
struct RecoveryKeeping {
  bool looked = false;
  uint64_t looked_ms = 0;
  std::string key;
  uint64_t kept_hash = 0;
  bool on_disk = false; // a copy under `key` was written and not removed since
};
extern RecoveryKeeping recovery_keeping;

} // namespace tavix
