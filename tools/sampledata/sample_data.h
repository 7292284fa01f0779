#pragma once
// A complete, deterministic set of game data files drawn by our own code, so that the
// editor runs and is tested without the game.
#include <filesystem>

namespace sampledata {

// Writes every file into DIRECTORY (created when missing); same bytes on every run.
// Throws std::runtime_error naming a file that cannot be written. The generator borrows
// the editor's tables and placement rules through its globals and leaves them in their
// start-up state (as after tavix::initialise_globals).
void write_sample_data(const std::filesystem::path& directory);

} // namespace sampledata
