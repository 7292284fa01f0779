#include "editor/library/library_file.h"

#include <algorithm>
#include <vector>

#include "graphics/openfile.h"
#include "platform/files.h"

namespace tavix {

namespace {

constexpr uint32_t CELL_BYTES = 2;

// A row so far down that its offset passes the 32-bit file position is off the sheet too:
// its offset would wrap round onto a row near the top.
constexpr int64_t SHEET_ROWS = ((int64_t{1} << 32) / CELL_BYTES) / LIBRARY_COLUMNS;

bool cell_on_sheet(int32_t row, int32_t column) {
  return row >= 0 && row < SHEET_ROWS && column >= 0 && column < LIBRARY_COLUMNS;
}

uint32_t cell_offset(int32_t row, int32_t column) {
  return (static_cast<uint32_t>(row) * LIBRARY_COLUMNS + static_cast<uint32_t>(column)) * CELL_BYTES;
}

} // namespace

bool open_library() {
  if (platform::file_open(LIBRARY_FILE_NAME)) return true;
  report_if_ambiguous(LIBRARY_FILE_NAME);
  return false;
}
void close_library() { platform::file_close(); }

uint16_t read_library_cell(int32_t row, int32_t column) {
  if (!cell_on_sheet(row, column)) return 0;
  platform::file_seek(cell_offset(row, column));
  return platform::file_read_word();
}

bool write_library_cell(int32_t row, int32_t column, uint16_t value) {
  if (!cell_on_sheet(row, column)) return true;
  platform::file_seek(cell_offset(row, column));
  return platform::file_write_word(value);
}

bool flush_library() { return platform::file_flush(); }

void read_library_rows(int32_t top_row, int rows, uint16_t* cells) {
  // Row by row: rows before the sheet or past its last possible row read 0, the others as stored.
  std::vector<uint8_t> bytes(LIBRARY_COLUMNS * CELL_BYTES);
  for (int r = 0; r < rows; ++r) {
    const int64_t row = int64_t{top_row} + r;
    std::fill(bytes.begin(), bytes.end(), 0);
    if (row >= 0 && row < SHEET_ROWS) {
      platform::file_seek(cell_offset(static_cast<int32_t>(row), 0));
      platform::file_read_block(bytes.data(), bytes.size());
    }
    uint16_t* out = cells + static_cast<size_t>(r) * LIBRARY_COLUMNS;
    for (int c = 0; c < LIBRARY_COLUMNS; ++c)
      out[c] = static_cast<uint16_t>(bytes[2 * c] | (bytes[2 * c + 1] << 8));
  }
}

} // namespace tavix
