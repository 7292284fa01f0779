#pragma once
// A complete, deterministic set of game data files drawn by our own code, so that the
// editor runs and is tested without the game.
#include <filesystem>

namespace sampledata {

// Writes every file into DIRECTORY (created when missing); same bytes on every run.
void write_sample_data(const std::filesystem::path& directory);

} // namespace sampledata
