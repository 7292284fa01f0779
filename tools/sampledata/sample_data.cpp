// The whole data set: resource files, backdrops, levels and the block library.
#include "sampledata/sample_data.h"

#include <set>
#include <stdexcept>
#include <system_error>

#include "sampledata/backdrop_art.h"
#include "sampledata/editor_state.h"
#include "sampledata/file_output.h"
#include "sampledata/frame_sizes.h"
#include "sampledata/hero_art.h"
#include "sampledata/library_blocks.h"
#include "sampledata/marker_art.h"
#include "sampledata/sample_levels.h"
#include "sampledata/sprite_art.h"
#include "sampledata/tile_art.h"

namespace sampledata {

namespace {

// Fills one directory with the data set: first the resource files with fixed names, then the
// backdrops and levels, which both depend on the editor's file tables. Several table entries may
// name the same backdrop, so a set of written names lets each file be drawn once, and entries
// without a name are skipped.
void write_backdrops(const std::filesystem::path& directory, const EpisodeTables& tables) {
  std::set<std::string> written;
  for (const auto& episode : tables.backgrounds)
    for (const FileEntry& entry : episode)
      if (!entry.name.empty() && written.insert(entry.name).second)
        write_bytes_file(directory, entry.name, backdrop_file(backdrop_picture(entry.name)));
}

} // namespace

void write_sample_data(const std::filesystem::path& directory) {
  std::error_code error;
  // Missing parent directories are created too, and a directory that already exists is no error.
  std::filesystem::create_directories(directory, error);
  if (error)
    throw std::runtime_error("cannot create " + directory.string() + ": " + error.message());

  write_bytes_file(directory, "tiles.mni", solid_tiles_file());
  write_bytes_file(directory, "masktile.mni", masked_tiles_file());
  write_bytes_file(directory, "actrinfo.mni", frame_table_file());
  write_bytes_file(directory, "actors.mni", actors_file());
  write_bytes_file(directory, "fonts.mni", fonts_file());
  write_bytes_file(directory, "players.mni", players_file());
  write_bytes_file(directory, "LIBRARY.TVX", library_file());

  // Backdrops and levels share this one copy, so the background codes in the levels come from the
  // same entries that name the backdrop files.
  const EpisodeTables tables = editor_file_tables();
  write_backdrops(directory, tables);
  for (const SampleLevel& level : sample_levels(tables, actor_footprints(frame_sizes())))
    write_bytes_file(directory, level.file_name, level.bytes);
}

} // namespace sampledata
