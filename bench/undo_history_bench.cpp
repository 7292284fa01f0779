// The undo history over a long session: 10,000 random events at a modder's pace of 20 a
// second (about 8 minutes of work), each a stroke (a random brush of up to 80 x 58 cells
// stamped over one to four passes while the pointer moves), an actor placed or removed by a
// click in ACTORS mode, or one of "U", "R", Ctrl+Z and Ctrl+Y, through the real main loop on
// a 512 x 64 level. Reports the most bytes the
// history's records held, the bound the history states, and the heap the process grew by.
#include <algorithm>
#include <cstdint>
#include <random>

#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "editor/editing/brush.h"
#include "editor/shell/main_loop.h"
#include "model/globals.h"
#include "model/level_edits.h"
#include "model/map_cells.h"
#include "model/startup.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse.h"

namespace {

constexpr int EVENTS = 10000;
constexpr uint16_t LEFT = 1;
constexpr uint16_t RIGHT = 2;

size_t heap_in_use() {
#if defined(__GLIBC__)
  return mallinfo2().uordblks;
#else
  return 0;
#endif
}

void set_up_level() {
  platform::machine_reset();
  tavix::reset_globals();
  tavix::initialise_globals();
  using namespace tavix;
  LEVEL.XLENGTH = 512;
  LEVEL.YLENGTH = 64;
  ACTOR.assign(1, ACTORRECORD{});
  EDITMODE = TILES;
  ACTORSON = FALSE;
}

void pass(int x, int y, uint16_t buttons) {
  platform::mouse_host_move(x, y);
  platform::mouse_host_buttons(buttons);
  tavix::INTERFACE();
}

void BM_UndoHistorySession(benchmark::State& state) {
  size_t most_bytes = 0;
  size_t most_heap = 0;
  for (auto _ : state) {
    set_up_level();
    std::mt19937 random(2024);
    const size_t heap_before = heap_in_use();
    for (int event = 0; event < EVENTS; ++event) {
      const int kind = static_cast<int>(random() % 10);
      if (kind == 5) {
        tavix::EDITMODE = tavix::ACTORS;
        tavix::ACTORBUFFER = static_cast<int16_t>(random() % 3);
        const int x = static_cast<int>(random() % 640), y = 16 + static_cast<int>(random() % 464);
        pass(x, y, random() % 3 ? LEFT : RIGHT);
        pass(x, y, 0);
        tavix::EDITMODE = tavix::TILES;
      } else if (kind < 5) {
        const int columns = 1 + static_cast<int>(random() % 80),
                  rows = 1 + static_cast<int>(random() % 58);
        const auto first_tile = static_cast<int>(random() % 1900);
        tavix::CLEARBUFFER();
        tavix::store_buffer_block(columns, rows, [&](int row, int column) {
          return tavix::solid_tile_value(first_tile + (row + column) % 4);
        });
        const int passes = 1 + static_cast<int>(random() % 4);
        int x = static_cast<int>(random() % 640), y = 16 + static_cast<int>(random() % 464);
        for (int p = 0; p < passes; ++p) {
          pass(x, y, LEFT);
          x = std::clamp(x + static_cast<int>(random() % 65) - 32, 0, 639);
          y = std::clamp(y + static_cast<int>(random() % 65) - 32, 16, 479);
        }
        pass(x, y, 0);
      } else {
        static constexpr uint8_t KEYS[] = {'u', 'r', 26, 25};
        platform::keyboard_push(KEYS[static_cast<size_t>(kind - 6)]);
        pass(0, 16, 0);
      }
      most_bytes = std::max(most_bytes, tavix::level_history.record_bytes());
      most_heap = std::max(most_heap, heap_in_use() - std::min(heap_in_use(), heap_before));
    }
    benchmark::DoNotOptimize(tavix::LEVELDATA.data());
  }
  state.counters["history_bytes_most"] = static_cast<double>(most_bytes);
  state.counters["history_bytes_bound"] =
      static_cast<double>(tavix::LevelHistory::MAX_RECORD_BYTES);
  state.counters["heap_growth_most"] = static_cast<double>(most_heap);
  state.counters["steps_kept"] =
      static_cast<double>(tavix::level_history.undo_steps() + tavix::level_history.redo_steps());
  if (most_bytes > tavix::LevelHistory::MAX_RECORD_BYTES)
    state.SkipWithError("the history outgrew its bound");
}
BENCHMARK(BM_UndoHistorySession)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
