#pragma once
// The hero's picture and the file that holds it.
#include "sampledata/picture.h"

namespace sampledata {

constexpr int HERO_WIDTH_CELLS = 3;
constexpr int HERO_HEIGHT_CELLS = 5;
constexpr int HERO_FILE_OFFSET = 16400;
constexpr int PLAYERS_FILE_BYTES = 17000;

// A standing figure, 24 x 40 pixels, on a transparent ground.
Picture hero_picture();

// "players.mni": transparent cells, the hero's 15 cells at offset 16400, 17,000 bytes.
Bytes players_file();

} // namespace sampledata
