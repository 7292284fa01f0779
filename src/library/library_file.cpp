/*
 * Keeps a sheet of 16-bit cells in a file, row after row, and reads or writes it in place. Cell
 * accesses share the platform's current file and its position, so open_library comes first and
 * each transfer seeks beforehand.
 */
#include "library/library_file.h"

#include <vector>

#include "platform/files.h"

namespace tavix {

namespace {

const char* const LIBRARY_FILE_NAME = "LIBRARY.TVX";
constexpr uint32_t CELL_BYTES = 2;

bool cell_on_sheet(int32_t ROW, int32_t column) {
  return ROW >= 0 && column >= 0 && column < LIBRARY_COLUMNS;
}

uint32_t cell_offset(int32_t ROW, int32_t column) {
  return (static_cast<uint32_t>(ROW) * LIBRARY_COLUMNS + static_cast<uint32_t>(column)) * CELL_BYTES;
}

} // namespace

bool open_library() { return platform::file_open(LIBRARY_FILE_NAME); }
void close_library() { platform::file_close(); }

uint16_t read_library_cell(int32_t ROW, int32_t column) {
  if (!cell_on_sheet(ROW, column)) return 0;
  platform::file_seek(cell_offset(ROW, column));
  return platform::file_read_word();
}

bool write_library_cell(int32_t ROW, int32_t column, uint16_t value) {
  // A cell off the sheet counts as written, so a stamp hanging over the edge carries on with its
  // other cells.
  if (!cell_on_sheet(ROW, column)) return true;
  platform::file_seek(cell_offset(ROW, column));
  return platform::file_write_word(value);
}

void read_library_rows(int32_t top_row, int rows, uint16_t* cells) {
  const size_t COUNT = static_cast<size_t>(rows) * LIBRARY_COLUMNS;
  // Zeroed because a negative top_row skips the read and must still give zero cells.
  std::vector<uint8_t> bytes(COUNT * CELL_BYTES, 0);
  if (top_row >= 0) {
    platform::file_seek(cell_offset(top_row, 0));
    platform::file_read_block(bytes.data(), bytes.size());
  }
  // Words are low byte first: bytes 0x34, 0x12 give 0x1234.
  for (size_t i = 0; i < COUNT; ++i)
    cells[i] = static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
}

} // namespace tavix
