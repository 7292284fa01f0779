/*
 * Holds the one copy of the editor's state that other code reaches through the header's extern
 * declarations. reset_globals takes all of it back to zero or empty, and with it the undo history
 * and the saved bytes, which are defined beside the level edits but describe the same open level.
 * A reset level therefore has no step to undo and no saved state to match.
 */
#include "model/globals.h"

#include "model/level_edits.h"

namespace tavix {

LEVELHEADER LEVEL;
std::array<uint16_t, MAP_CELLS> LEVELDATA;
std::vector<ACTORRECORD> ACTOR;

std::array<ACTORCODERECORD, ACTOR_TYPES> ACTORCODE;
std::array<ACTORINFORECORD, FRAMES> ACTORINFO;
std::vector<uint8_t> ACTORDATA;
std::array<std::array<uint8_t, 40>, 100> FONTS;
std::array<uint8_t, 600> TAVIXSPRITE;
std::array<uint8_t, 5120> REPAIRTILES;

std::array<int32_t, BUFFER_ENTRIES> BUFFER;
std::array<SELECTEDACTORRECORD, 300> SELECTEDACTOR;

std::array<uint8_t, 4> NUMBERLEVELS;
BACKGROUNDRECORD BACKGROUND[BACKGROUND_ENTRIES + 1][4];
BACKGROUNDRECORD MUSIC[MUSIC_ENTRIES + 1][4];

uint8_t LEVELSAVED;
XY TILEDRAW;
XY LEVELPOSITION;
int32_t TILEID;
int16_t LIBRARYPOSITION;
int16_t TILENUM;
TAVIXRECORD TAVIX;
uint8_t EDITMODE;
uint8_t ACTORSON;
int16_t ACTORBUFFER;
XY CURSORPOS;
std::string VERSION;

FileOnDisk level_on_disk;
FileOnDisk library_on_disk;
RecoveryKeeping recovery_keeping;
ActiveFind active_find;
bool blocks_carry_actors;
std::vector<BrushActor> brush_actors;
bool brush_outline_on;
BrushOutline brush_outline;

void reset_globals() {
  LEVEL = LEVELHEADER{};
  LEVELDATA.fill(0);
  // Steps refer to cells and actors by index, so one left over would swap old values into the
  // blank level.
  level_history.clear();
  saved_level_bytes.clear();
  ACTOR.clear();
  ACTORCODE.fill(ACTORCODERECORD{});
  ACTORINFO.fill(ACTORINFORECORD{});
  ACTORDATA.clear();
  for (auto& font : FONTS) font.fill(0);
  TAVIXSPRITE.fill(0);
  REPAIRTILES.fill(0);
  BUFFER.fill(0);
  SELECTEDACTOR.fill(SELECTEDACTORRECORD{});
  NUMBERLEVELS.fill(0);
  for (auto& entry : BACKGROUND)
    for (auto& record : entry) record = BACKGROUNDRECORD{};
  for (auto& entry : MUSIC)
    for (auto& record : entry) record = BACKGROUNDRECORD{};
  // Zero is FALSE, as refresh_saved_mark would find too: a blank level still encodes to a header
  // and a map, while the saved bytes are now empty.
  LEVELSAVED = 0;
  TILEDRAW = XY{};
  LEVELPOSITION = XY{};
  TILEID = 0;
  LIBRARYPOSITION = 0;
  TILENUM = 0;
  TAVIX = TAVIXRECORD{};
  EDITMODE = 0;
  ACTORSON = 0;
  ACTORBUFFER = 0;
  CURSORPOS = XY{};
  VERSION.clear();
  level_on_disk = FileOnDisk{};
  library_on_disk = FileOnDisk{};
  recovery_keeping = RecoveryKeeping{};
  active_find = ActiveFind{};
  blocks_carry_actors = false;
  brush_actors.clear();
  brush_outline_on = false;
  brush_outline = BrushOutline{};
}

} // namespace tavix
