// What the recovery copy costs. One copy: the level encoded, hashed and written through the
// whole-file replacement (flushed to the disk) into the state folder. The main loop's pass
// over an unsaved level, its polls keeping the copy as the hosts' do (a clock read each poll,
// a look at the level once a second) and without: the two should differ by no more than
// their noise. The state folder is a temporary one of the benchmark's own.
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "editor/level/recovery_copy.h"
#include "host/unsaved_work.h"
#include "editor/shell/main_loop.h"
#include "model/globals.h"
#include "model/level_edits.h"
#include "model/startup.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/mouse.h"

namespace {

namespace fs = std::filesystem;

class Place {
public:
  Place()
      : dir_(fs::temp_directory_path() / ("tavix-bench-recovery-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_ / "game");
    ::setenv("XDG_STATE_HOME", (dir_ / "state").c_str(), 1);
    platform::files_set_directory(dir_ / "game");
  }
  ~Place() { fs::remove_all(dir_); }

private:
  fs::path dir_;
};

void set_up_unsaved_level() {
  platform::machine_reset();
  tavix::reset_globals();
  tavix::initialise_globals();
  using namespace tavix;
  TAVIX.EPISODE = 1;
  TAVIX.LEVEL = 1;
  LEVEL.XLENGTH = 512;
  LEVEL.YLENGTH = 64;
  ACTOR.assign(1, ACTORRECORD{});
  for (size_t i = 0; i < LEVELDATA.size(); ++i)
    LEVELDATA[i] = static_cast<uint16_t>(8 * (i % 1000));
  EDITMODE = TILES;
  LEVELSAVED = FALSE;
}

// Polls as a host's do: the copy kept first.
class KeepingHost : public platform::Host {
public:
  void poll(platform::PollSource) override { host::unsaved_work_poll(); }
};

void BM_OneRecoveryCopy(benchmark::State& state) {
  const Place place;
  set_up_unsaved_level();
  for (auto _ : state) {
    ++tavix::LEVELDATA[0]; // another level each time, so every round writes
    tavix::write_recovery_copy_now();
  }
}
BENCHMARK(BM_OneRecoveryCopy)->Unit(benchmark::kMicrosecond);

void BM_MainLoopPass(benchmark::State& state) {
  const Place place;
  set_up_unsaved_level();
  KeepingHost host;
  if (state.range(0) != 0) platform::set_host(&host);
  int x = 0;
  for (auto _ : state) {
    platform::mouse_host_move(x, 200);
    x = (x + 8) % 640;
    tavix::INTERFACE();
    // Painting with the brush changes the level now and then, as a session does.
    if (x == 0) ++tavix::LEVELDATA[1];
  }
  platform::set_host(nullptr);
  state.SetLabel(state.range(0) != 0 ? "keeping the copy" : "without the copy");
}
BENCHMARK(BM_MainLoopPass)->Arg(0)->Arg(1)->MinTime(3.0)->Unit(benchmark::kMicrosecond);

} // namespace
