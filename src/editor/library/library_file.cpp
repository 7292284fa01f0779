#include "editor/library/library_file.h"

#include <algorithm>
#include <vector>

#include "platform/file_lookup.h"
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
  return (static_cast<uint32_t>(row) * LIBRARY_COLUMNS + static_cast<uint32_t>(column)) *
         CELL_BYTES;
}

} // namespace

// The sheet's file as the folder holds it, in any letter case; a missing one is made under
// the program's name.
std::filesystem::path library_path() {
  const platform::FoundName found =
      platform::find_name(platform::files_directory(), LIBRARY_FILE_NAME);
  return platform::files_directory() /
         (found.found() ? found.name : std::string(LIBRARY_FILE_NAME));
}

bool open_library(std::string& reason) {
  close_library();
  const platform::FoundName found =
      platform::find_name(platform::files_directory(), LIBRARY_FILE_NAME);
  if (!found.usable()) {
    reason = platform::ambiguity_text(found);
    return false;
  }
  const std::filesystem::path path = library_path();
  if (!platform::link_is_trusted(path, &reason)) return false;
  const platform::FileRead probe = platform::file_read_regular(path, 0);
  // Made as any save makes a file, so that a link to nothing or a folder that refuses it
  // says why.
  if (probe.missing && !platform::file_replace_whole(path, {}, &reason)) return false;
  if (!probe.missing && !probe.failure.empty()) {
    reason = probe.failure;
    return false;
  }
  if (platform::file_open_existing(LIBRARY_FILE_NAME)) return true;
  reason = "it cannot be opened";
  return false;
}

void close_library() { platform::file_close(); }

uint16_t read_library_cell(int32_t row, int32_t column) {
  if (!cell_on_sheet(row, column)) return 0;
  platform::file_seek(cell_offset(row, column));
  return platform::file_read_word();
}

bool write_library_block(const std::vector<LibraryCell>& cells, std::string& reason) {
  const std::filesystem::path path = library_path();
  platform::FileRead read = platform::file_read_regular(path, LIBRARY_REWRITE_LIMIT);
  if (!read.failure.empty()) {
    reason = read.failure;
    return false;
  }
  if (read.size > LIBRARY_REWRITE_LIMIT) {
    reason = "it is too large to rewrite whole";
    return false;
  }
  std::vector<uint8_t>& bytes = read.bytes;
  bool changed = false;
  for (const LibraryCell& cell : cells) {
    if (!cell_on_sheet(cell.row, cell.column)) continue;
    const size_t at = cell_offset(cell.row, cell.column);
    if (at + CELL_BYTES > LIBRARY_REWRITE_LIMIT) {
      reason = "the block would make it too large to rewrite whole";
      return false;
    }
    if (bytes.size() < at + CELL_BYTES) bytes.resize(at + CELL_BYTES, 0);
    const uint8_t low = static_cast<uint8_t>(cell.value & 0xFF),
                  high = static_cast<uint8_t>(cell.value >> 8);
    changed = changed || bytes[at] != low || bytes[at + 1] != high || bytes.size() != read.size;
    bytes[at] = low;
    bytes[at + 1] = high;
  }
  // A block that changes nothing needs no disk space, even on a full disk.
  if (!changed) return true;
  // Windows refuses to replace a file that is open, even one shared for deletion, so the
  // library is closed for the write. Opened again, it is the new file, or the old one kept
  // by a write that failed, which the screen still shows.
  platform::file_close();
  const bool replaced = platform::file_replace_whole(path, bytes, &reason);
  const bool reopened = platform::file_open_existing(LIBRARY_FILE_NAME);
  if (!replaced) return false;
  if (reopened) return true;
  reason = "it was written but cannot be opened again";
  return false;
}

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
