#include "library/library_file.h"

#include <vector>

#include "platform/files.h"

namespace tavix {

namespace {

const char* const LIBRARYFILENAME = "LIBRARY.TVX";
constexpr uint32_t CELLBYTES = 2;

bool CELLONSHEET(int32_t ROW, int32_t COLUMN) {
  return ROW >= 0 && COLUMN >= 0 && COLUMN < LIBRARYCOLUMNS;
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
  const size_t COUNT = static_cast<size_t>(ROWS) * LIBRARYCOLUMNS;
  std::vector<uint8_t> BYTES(COUNT * CELLBYTES, 0);
  if (TOPROW >= 0) {
    platform::file_seek(CELLOFFSET(TOPROW, 0));
    platform::file_read_block(BYTES.data(), BYTES.size());
  }
  for (size_t I = 0; I < COUNT; ++I)
    CELLS[I] = static_cast<uint16_t>(BYTES[2 * I] | (BYTES[2 * I + 1] << 8));
}

} // namespace tavix
