#pragma once
// The block library file "LIBRARY.TVX": a sheet 80 cells wide and as long as written, each
// cell an unsigned 16-bit map cell value, low byte first, row after row. It has no header;
// cells past its end read as 0. Opened as file #1 while the library screen shows.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tavix {

constexpr int LIBRARY_COLUMNS = 80;
constexpr const char* LIBRARY_FILE_NAME = "LIBRARY.TVX";

// Opens the file, creating it empty when missing; false when it cannot be opened or made,
// with why in `reason`. A symbolic link under the name is followed only when it is the
// user's own or its folder owner's.
bool open_library(std::string& reason);
void close_library();
// The file's path, for messages.
std::filesystem::path library_path();

// One cell of the open file. Rows before the sheet, rows whose bytes would lie past the
// 32-bit file position (row 26,843,545 on) and columns outside 0..79 hold nothing:
// reading them gives 0 and writing them is dropped (never wrapped into a neighbouring row).
uint16_t read_library_cell(int32_t row, int32_t column);

struct LibraryCell {
  int32_t row;
  int32_t column;
  uint16_t value;
};
// The longest sheet a block is written into (16 MiB, over 100,000 rows): the screen shows rows
// up to 1,998 (320 KB), and a brush written from there reaches a few hundred rows further.
constexpr uint32_t LIBRARY_REWRITE_LIMIT = uint32_t{16} << 20;

// Writes the cells into the file whole or not at all: a new file with every cell in its place
// replaces the old in one step, so a full disk, a failed flush or the program's end leaves
// the old file as it was. The gap a write past the end leaves reads 0; the open file is then
// the new one. False when the file could not be written, with why in `reason`, also for a
// file or a block reaching past LIBRARY_REWRITE_LIMIT bytes.
bool write_library_block(const std::vector<LibraryCell>& cells, std::string& reason);
// rows whole rows from top_row into cells (rows x 80 values), 0 past the end and for rows
// off the sheet.
void read_library_rows(int32_t top_row, int rows, uint16_t* cells);

} // namespace tavix
