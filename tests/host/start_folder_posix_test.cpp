// A folder where two files could be one resource file is no game folder: the editor would
// refuse the name. Only a case-sensitive system holds such a pair.
#include <gtest/gtest.h>

#include <fstream>

#include "host/start_folder.h"
#include "support/editor_fixture.h"

namespace {
namespace fs = std::filesystem;

class StartFolderPosixTest : public tavix::test_support::EditorTest {};

TEST_F(StartFolderPosixTest, SeveralCandidatesForAResourceFileAreNamed) {
  const fs::path game = dir() / "game";
  fs::create_directories(game);
  for (const char* name : {"TILES.MNI", "tiles.MNI", "masktile.mni", "actrinfo.mni", "actors.mni",
                           "fonts.mni", "players.mni"})
    std::ofstream(game / name, std::ios::binary) << "data";
  EXPECT_FALSE(host::is_game_folder(game));
  EXPECT_EQ(
      host::game_folder_problem(game),
      game.u8string() + " holds several files that could be tiles.mni (TILES.MNI, tiles.MNI)");
}

} // namespace
