// The block library file of any content, read cell by cell and row by row and written in blocks at
// any row and column: every answer must match a model of the file kept beside it (cells off
// the sheet read 0 and take no writes; a gap left by a write past the end reads 0).
//
// Input: a length-prefixed initial file, then operations until the input runs out.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "editor/library/library_file.h"
#include "fuzz_support.h"

using namespace tavix;

namespace {

// The file as it should be: its bytes by offset, absent ones reading 0.
class LibraryModel {
public:
  explicit LibraryModel(const std::vector<uint8_t>& initial) {
    for (size_t i = 0; i < initial.size(); ++i) bytes_[i] = initial[i];
  }
  static bool on_sheet(int64_t row, int64_t column) {
    // Whole rows whose bytes all lie below the 32-bit file position limit.
    return row >= 0 && column >= 0 && column < LIBRARY_COLUMNS &&
           offset(row + 1, 0) <= (uint64_t{1} << 32);
  }
  uint16_t read(int64_t row, int64_t column) const {
    if (!on_sheet(row, column)) return 0;
    const uint64_t at = offset(row, column);
    return static_cast<uint16_t>(byte(at) | (byte(at + 1) << 8));
  }
  void write(int64_t row, int64_t column, uint16_t value) {
    if (!on_sheet(row, column)) return;
    const uint64_t at = offset(row, column);
    bytes_[at] = static_cast<uint8_t>(value & 0xFF);
    bytes_[at + 1] = static_cast<uint8_t>(value >> 8);
  }

  static uint64_t offset(int64_t row, int64_t column) {
    return (uint64_t(row) * LIBRARY_COLUMNS + uint64_t(column)) * 2;
  }

private:
  uint8_t byte(uint64_t at) const {
    const auto found = bytes_.find(at);
    return found == bytes_.end() ? 0 : found->second;
  }
  std::map<uint64_t, uint8_t> bytes_;
};

// Mostly rows and columns near the sheet's edges, sometimes any 32-bit number.
int32_t pick(FuzzedDataProvider& input, int32_t low, int32_t high) {
  return input.ConsumeBool() ? input.ConsumeIntegralInRange(low, high)
                             : input.ConsumeIntegral<int32_t>();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::vector<uint8_t> initial =
      input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(0, 4096));
  const fuzzing::ScratchDirectory& directory = fuzzing::ScratchDirectory::get();
  directory.write("LIBRARY.TVX", initial.data(), initial.size());
  std::string reason;
  if (!open_library(reason)) std::abort();
  LibraryModel model(initial);
  while (input.remaining_bytes() > 0) {
    const int32_t row = pick(input, -2, 70);
    const int32_t column = pick(input, -2, LIBRARY_COLUMNS + 1);
    switch (input.ConsumeIntegralInRange(0, 2)) {
      case 0:
        if (read_library_cell(row, column) != model.read(row, column)) std::abort();
        break;
      case 1: {
        // A block of a few cells from (row, column) on, rightwards, some of them off the sheet.
        std::vector<LibraryCell> block(input.ConsumeIntegralInRange<size_t>(1, 4));
        for (size_t k = 0; k < block.size(); ++k)
          block[k] = {row, int32_t(int64_t{column} + int64_t(k)),
                      input.ConsumeIntegral<uint16_t>()};
        // A block reaching past the longest sheet written is refused whole.
        bool too_long = false;
        for (const LibraryCell& cell : block)
          too_long =
              too_long || (LibraryModel::on_sheet(cell.row, cell.column) &&
                           LibraryModel::offset(cell.row, cell.column) + 2 > LIBRARY_REWRITE_LIMIT);
        if (write_library_block(block, reason) == too_long) std::abort();
        if (!too_long)
          for (const LibraryCell& cell : block) model.write(cell.row, cell.column, cell.value);
        break;
      }
      default: {
        const int rows = input.ConsumeIntegralInRange(1, 3);
        std::vector<uint16_t> cells(size_t(rows) * LIBRARY_COLUMNS, 0xDEAD);
        read_library_rows(row, rows, cells.data());
        for (int r = 0; r < rows; ++r)
          for (int c = 0; c < LIBRARY_COLUMNS; ++c)
            if (cells[size_t(r) * LIBRARY_COLUMNS + c] != model.read(int64_t{row} + r, c))
              std::abort();
      }
    }
  }
  close_library();
  return 0;
}
