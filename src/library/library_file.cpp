#include "library/library_file.h"

#include <algorithm>
#include <vector>

#include "platform/files.h"

namespace tavix {

namespace {

const char* const LIBRARYFILENAME = "LIBRARY.TVX";
constexpr uint32_t CELLBYTES = 2;

// A row so far down that its offset passes the 32-bit file position is off the sheet too:
// its offset would wrap round onto a row near the top.
constexpr int64_t SHEETROWS = ((int64_t{1} << 32) / CELLBYTES) / LIBRARYCOLUMNS;

bool CELLONSHEET(int32_t ROW, int32_t COLUMN) {
  return ROW >= 0 && ROW < SHEETROWS && COLUMN >= 0 && COLUMN < LIBRARYCOLUMNS;
}

uint32_t CELLOFFSET(int32_t ROW, int32_t COLUMN) {
  return (static_cast<uint32_t>(ROW) * LIBRARYCOLUMNS + static_cast<uint32_t>(COLUMN)) * CELLBYTES;
}

} // namespace

bool OPENLIBRARY() { return platform::file_open(LIBRARYFILENAME); }
void CLOSELIBRARY() { platform::file_close(); }

uint16_t READLIBRARYCELL(int32_t ROW, int32_t COLUMN) {
  if (!CELLONSHEET(ROW, COLUMN)) return 0;
  platform::file_seek(CELLOFFSET(ROW, COLUMN));
  return platform::file_read_word();
}

bool WRITELIBRARYCELL(int32_t ROW, int32_t COLUMN, uint16_t VALUE) {
  if (!CELLONSHEET(ROW, COLUMN)) return true;
  platform::file_seek(CELLOFFSET(ROW, COLUMN));
  return platform::file_write_word(VALUE);
}

void READLIBRARYROWS(int32_t TOPROW, int ROWS, uint16_t* CELLS) {
  // Row by row: rows before the sheet or past its last possible row read 0, the others as stored.
  std::vector<uint8_t> BYTES(LIBRARYCOLUMNS * CELLBYTES);
  for (int R = 0; R < ROWS; ++R) {
    const int64_t ROW = int64_t{TOPROW} + R;
    std::fill(BYTES.begin(), BYTES.end(), 0);
    if (ROW >= 0 && ROW < SHEETROWS) {
      platform::file_seek(CELLOFFSET(static_cast<int32_t>(ROW), 0));
      platform::file_read_block(BYTES.data(), BYTES.size());
    }
    uint16_t* OUT = CELLS + static_cast<size_t>(R) * LIBRARYCOLUMNS;
    for (int C = 0; C < LIBRARYCOLUMNS; ++C)
      OUT[C] = static_cast<uint16_t>(BYTES[2 * C] | (BYTES[2 * C + 1] << 8));
  }
}

} // namespace tavix
