// A request to end the editor while a brush block goes into the library: the block is written
// whole (and flushed) before the program ends, never half of it; a kill, which cannot wait,
// leaves the library as it was before the block or after it.
#include <chrono>

#include "editor/library/library_fixture.h"
#include "support/signalled_child.h"

namespace tavix {
namespace {

constexpr int BLOCK_COLUMNS = 80;
constexpr int BLOCK_ROWS = 58; // the largest brush: the whole view

// A child writes the largest block into the library over and over, every cell of it first
// one value, then another, until a signal ends it.
TEST_F(LibraryTest, ASignalDuringALibraryWriteEndsTheProgramOnlyOnceTheBlockIsWhole) {
  const size_t block_bytes = size_t{2} * BLOCK_COLUMNS * BLOCK_ROWS;
  for (const int signal_number : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
    SCOPED_TRACE(strsignal(signal_number));
    for (int round = 0; round < 6; ++round) {
      write_file(LIBRARY, {});
      const auto started = [&] {
        return std::filesystem::file_size(dir() / LIBRARY) >= block_bytes;
      };
      ASSERT_TRUE(test_support::end_child_by_signal(
          signal_number, std::chrono::milliseconds(2 + 3 * round), started, [] {
            if (!library_opens()) return;
            for (uint16_t value = LIBRARY_TILE;;
                 value = value == LIBRARY_TILE ? LEVEL_TILE : LIBRARY_TILE) {
              CLEARBUFFER();
              store_buffer_block(BLOCK_COLUMNS, BLOCK_ROWS, [value](int, int) { return value; });
              PUTBUFFERLIBRARY(px(0), py(0));
            }
          }));
      const std::vector<uint8_t> left = read_file(LIBRARY);
      ASSERT_EQ(left.size(), block_bytes);
      const std::vector<uint8_t> all_library(
          cells(std::vector<uint16_t>(BLOCK_COLUMNS * BLOCK_ROWS, LIBRARY_TILE)));
      const std::vector<uint8_t> all_level(
          cells(std::vector<uint16_t>(BLOCK_COLUMNS * BLOCK_ROWS, LEVEL_TILE)));
      EXPECT_TRUE(left == all_library || left == all_level) << "half a block was left";
    }
  }
}

} // namespace
} // namespace tavix
