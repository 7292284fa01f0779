/*
 * Fills the in-memory sprite, font and hero tables from four resource files, one loader per file.
 * OPENFILE ends the program when a file is missing or empty, so the loaders test for no failure.
 * The frame records hold sizes only; where a frame's data starts is summed up from the frames
 * before it.
 */
#include "graphics/graphics_files.h"

#include <array>

#include "graphics/openfile.h"
#include "model/globals.h"
#include "platform/files.h"

namespace tavix {

namespace {

constexpr uint32_t FRAME_TABLE_OFFSET = 534;
constexpr size_t FRAME_RECORD_BYTES = 8;
constexpr uint32_t HERO_OFFSET = 16400;

// Low byte first: 34h 12h gives 1234h, and values from 8000h up come out negative.
int16_t word_at(const uint8_t* bytes) { return static_cast<int16_t>(bytes[0] | (bytes[1] << 8)); }

void load_frame_table() {
  OPENFILE("actrinfo.mni");
  std::array<uint8_t, FRAMES * FRAME_RECORD_BYTES> records;
  platform::file_seek(FRAME_TABLE_OFFSET);
  platform::file_read_block(records.data(), records.size());
  platform::file_close_all();

  // The running offset is 32-bit and wraps: a foreign file's frame sizes can add up past
  // it. The sprite drawing checks every frame against ACTORDATA before reading it.
  uint32_t FILEPOSITION = 0;
  for (int f = 0; f < FRAMES; ++f) {
    const int16_t YSPRITE = word_at(&records[f * FRAME_RECORD_BYTES]);
    const int16_t XSPRITE = word_at(&records[f * FRAME_RECORD_BYTES + 2]);
    ACTORINFO[f].DATASTART = static_cast<int32_t>(FILEPOSITION);
    ACTORINFO[f].XLENGTH = XSPRITE;
    ACTORINFO[f].YLENGTH = YSPRITE;
    // A 2 by 3 frame takes 240 bytes, so the next one starts 240 further on. The product needs 64
    // bits: two 16-bit sizes times 40 can pass the 32-bit range.
    FILEPOSITION += static_cast<uint32_t>(int64_t{40} * XSPRITE * YSPRITE);
  }
}

void load_sprite_data() {
  OPENFILE("actors.mni");
  ACTORDATA.resize(ACTOR_DATA_BYTES);
  platform::file_read_block(ACTORDATA.data(), ACTORDATA.size());
  platform::file_close_all();
}

void load_fonts() {
  OPENFILE("fonts.mni");
  for (auto& font : FONTS) platform::file_read_block(font.data(), font.size());
  platform::file_close_all();
}

void load_hero() {
  OPENFILE("players.mni");
  platform::file_seek(HERO_OFFSET);
  platform::file_read_block(TAVIXSPRITE.data(), TAVIXSPRITE.size());
  platform::file_close_all();
}

} // namespace

void LOADGRAPHICS() {
  load_frame_table();
  load_sprite_data();
  load_fonts();
  load_hero();
}

} // namespace tavix
