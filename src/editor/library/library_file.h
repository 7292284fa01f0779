#pragma once
// The block library file "LIBRARY.TVX": a sheet 80 cells wide and as long as written, each
// cell an unsigned 16-bit map cell value, low byte first, row after row. It has no header;
// cells past its end read as 0. Opened as file #1 while the library screen shows.
#include <cstdint>

namespace tavix {

constexpr int LIBRARY_COLUMNS = 80;
constexpr const char* LIBRARY_FILE_NAME = "LIBRARY.TVX";

// Opens the file, creating it empty when missing; false when it cannot be opened or made.
bool open_library();
void close_library();

// One cell of the open file. Rows before the sheet, rows whose bytes would lie past the
// 32-bit file position (row 26,843,545 on) and columns outside 0..79 hold nothing:
// reading them gives 0 and writing them is dropped (never wrapped into a neighbouring row).
uint16_t read_library_cell(int32_t row, int32_t column);
// False only when the system refused the write; the gap a write past the end leaves reads 0.
bool write_library_cell(int32_t row, int32_t column, uint16_t value);
// Forces what was written to the disk; false on failure.
bool flush_library();
// rows whole rows from top_row into cells (rows x 80 values), 0 past the end and for rows
// off the sheet.
void read_library_rows(int32_t top_row, int rows, uint16_t* cells);

} // namespace tavix
