/*
 * Each index port is paired with a data port one address higher: the index write selects a
 * register and the following data write lands in it, so the index has to go out first.
 */
#pragma once
// The adapter's I/O ports and the register indices behind them.
#include <cstdint>

namespace platform {

constexpr uint16_t SEQUENCER_INDEX_PORT = 0x3C4;
constexpr uint16_t SEQUENCER_DATA_PORT = 0x3C5;
constexpr uint16_t GRAPHICS_INDEX_PORT = 0x3CE;
constexpr uint16_t GRAPHICS_DATA_PORT = 0x3CF;

// sequencer_write_data keeps only the low four bits for this index, one per plane.
constexpr uint8_t SEQUENCER_MAP_MASK = 2;

constexpr uint8_t GRAPHICS_SET_RESET = 0;
constexpr uint8_t GRAPHICS_ENABLE_SET_RESET = 1;
constexpr uint8_t GRAPHICS_COLOUR_COMPARE = 2;
constexpr uint8_t GRAPHICS_DATA_ROTATE = 3;
constexpr uint8_t GRAPHICS_READ_MAP_SELECT = 4;
constexpr uint8_t GRAPHICS_MODE = 5;
constexpr uint8_t GRAPHICS_MISCELLANEOUS = 6;
constexpr uint8_t GRAPHICS_COLOUR_DONT_CARE = 7;
constexpr uint8_t GRAPHICS_BIT_MASK = 8;

} // namespace platform
