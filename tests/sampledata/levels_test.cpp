// The sample levels and the block library: what they hold and where their actors stand.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/graphics_files.h"
#include "model/actor_geometry.h"
#include "model/actor_table.h"
#include "model/globals.h"
#include "model/level_format.h"
#include "model/level_names.h"
#include "model/startup.h"
#include "sampledata/frame_sizes.h"
#include "sampledata/sample_data_fixture.h"
#include "sampledata/sample_levels.h"
#include "sampledata/terrain_tiles.h"

namespace tavix::test_support {
namespace {

struct SampleLevelFile {
  uint8_t episode, level;
};

// One level of each episode and a bonus level.
constexpr SampleLevelFile LEVELS[] = {{1, 1}, {2, 1}, {3, 1}, {1, 12}};

// Every test here works on a freshly written sample set, and the helpers below turn an episode and
// level number into decoded contents or look a header code up in the editor's tables.
class SampleLevelsTest : public SampleDataTest {
protected:
  void SetUp() override {
    // The base set-up has to come first: it ends in reset_globals(), so calling
    // initialise_globals() before it would leave the reset as the last word.
    SampleDataTest::SetUp();
    initialise_globals();
  }

  // A level that is missing reads as zero bytes, so it shows up as failed expectations on the
  // decoded contents, not as an error here.
  LevelFile level(const SampleLevelFile& which) const {
    const std::vector<uint8_t> bytes = read_file(level_file_name(which.episode, which.level));
    return decode_level_file(bytes.data(), bytes.size());
  }

  // Entries and episodes both count from 1, so row 0 and column 0 are passed over and entries is
  // itself the last row read. A row without a file name does not count, even if its code happens
  // to match.
  static bool in_table(const BACKGROUNDRECORD (*table)[4], int entries, int episode, uint8_t code) {
    for (int entry = 1; entry <= entries; ++entry)
      if (!table[entry][episode].FILENAME.empty() && table[entry][episode].CODE == code)
        return true;
    return false;
  }
};

// What sample_levels() says of each level is what its file holds and where it was written.
TEST_F(SampleLevelsTest, EachLevelsDescriptionIsWhatItsFileHolds) {
  const auto levels = sampledata::sample_levels(
      sampledata::editor_file_tables(), sampledata::actor_footprints(sampledata::frame_sizes()));
  // The loop indexes LEVELS by position in levels, so a different length has to stop the test. The
  // order of the two lists has to agree as well.
  ASSERT_EQ(levels.size(), std::size(LEVELS));
  for (size_t i = 0; i < levels.size(); ++i) {
    const sampledata::SampleLevel& described = levels[i];
    SCOPED_TRACE(described.file_name);
    EXPECT_EQ(described.episode, LEVELS[i].episode);
    EXPECT_EQ(described.level, LEVELS[i].level);
    EXPECT_EQ(described.file_name, level_file_name(LEVELS[i].episode, LEVELS[i].level));
    EXPECT_EQ(described.bytes, read_file(described.file_name));
    const LevelFile file = level(LEVELS[i]);
    EXPECT_EQ(described.width, file.header.XLENGTH);
    EXPECT_EQ(described.background_code, file.header.BACKGROUND);
    EXPECT_EQ(described.music_code, file.header.MUSIC);
    std::vector<int16_t> types;
    // Slot 0 of the decoded list is no actor; the first one is at index 1.
    for (size_t a = 1; a < file.actors.size(); ++a) types.push_back(file.actors[a].ID);
    EXPECT_EQ(described.actor_types, types);
  }
}

TEST_F(SampleLevelsTest, EachLevelHasItsOwnWidthAndItsEpisodesCodes) {
  std::set<uint16_t> widths;
  for (const SampleLevelFile& which : LEVELS) {
    const std::string name = level_file_name(which.episode, which.level);
    const LevelFile file = level(which);
    // Six header bytes, two bytes for each actor word and 32767 map cells of two bytes. With 30
    // actor words that makes 6 + 60 + 65534 = 65600.
    EXPECT_EQ(read_file(name).size(), 6 + 2 * file.actor_words + 65534u) << name;
    EXPECT_TRUE(in_table(BACKGROUND, 11, which.episode, file.header.BACKGROUND)) << name;
    EXPECT_TRUE(in_table(MUSIC, 10, which.episode, file.header.MUSIC)) << name;
    EXPECT_GT(file.header.NUMBERACTORS, 0) << name;
    widths.insert(file.header.XLENGTH);
  }
  // A set drops repeats, so four values out of four levels also prove that no two levels share a
  // width.
  EXPECT_EQ(widths, (std::set<uint16_t>{64, 128, 256, 512}));
}

TEST_F(SampleLevelsTest, EveryBackdropTheTablesNameExists) {
  for (int episode = 1; episode <= 3; ++episode)
    for (int entry = 1; entry <= 11; ++entry) {
      const std::string& name = BACKGROUND[entry][episode].FILENAME;
      if (name.empty()) continue;
      // A backdrop that does not exist reads as zero bytes and fails here too.
      EXPECT_EQ(read_file(name).size(), 32000u) << name;
    }
}

TEST_F(SampleLevelsTest, TheFirstLevelHoldsEveryActorType) {
  std::set<int16_t> placed;
  const LevelFile first = level(LEVELS[0]);
  for (int i = 1; i <= first.header.NUMBERACTORS; ++i) placed.insert(first.actors[size_t(i)].ID);
  // Repeated placements collapse in the set, so a count of 1 means placed at least once.
  for (size_t row = 0; row < ACTOR_TABLE_ROWS; ++row)
    EXPECT_EQ(placed.count(ACTOR_TABLE[row].type), 1u) << "type " << ACTOR_TABLE[row].type;
}

TEST_F(SampleLevelsTest, MapsUseSolidAndMaskedTilesOnly) {
  for (const SampleLevelFile& which : LEVELS) {
    int masked = 0;
    for (uint16_t cell : level(which).map) {
      // Cells below 16000 are solid tiles in steps of 8, the rest masked tiles in steps of 40:
      // 16080 is masked tile 2, and 55960 is the last one, 999.
      if (cell >= 16000) {
        ++masked;
        EXPECT_EQ((cell - 16000) % 40, 0);
        EXPECT_LT((cell - 16000) / 40, 1000);
      } else {
        EXPECT_EQ(cell % 8, 0);
      }
    }
    EXPECT_GT(masked, 0) << level_file_name(which.episode, which.level);
  }
}

// With the sample graphics loaded, each actor's pictures lie inside the map, overlap no
// other actor's, and rest on something: standing actors on the row below them, hanging
// ones on the row above.
TEST_F(SampleLevelsTest, ActorsStandOnGroundOrHangFromCeilingsWithoutOverlapping) {
  LOADGRAPHICS();
  READACTORS();
  for (const SampleLevelFile& which : LEVELS) {
    const std::string name = level_file_name(which.episode, which.level);
    const LevelFile file = level(which);
    const int width = file.header.XLENGTH, height = file.header.YLENGTH;
    // This is row 1, column 2: cell 66 in a map 64 wide. Taking the tile from the map keeps any
    // fixed tile number out of the test.
    const uint16_t air = file.map[size_t(width) + 2]; // inside the top tier, clear of actors
    std::map<std::pair<int, int>, int> owner;
    for (int i = 1; i <= file.header.NUMBERACTORS; ++i) {
      const ACTORRECORD& actor = file.actors[size_t(i)];
      SpritePart parts[MAX_ACTOR_PARTS];
      const int count = actor_parts(actor.ID, parts);
      ASSERT_GT(count, 0) << name << " type " << actor.ID;
      // Starting beyond any real row lets the first part set both limits; the count asserted above
      // makes sure there is one.
      int top = 1 << 20, bottom = -(1 << 20);
      for (int p = 0; p < count; ++p) {
        top = std::min(top, actor.YPOSITION + parts[p].dy);
        bottom = std::max(bottom, actor.YPOSITION + parts[p].dy + parts[p].height - 1);
        for (int y = 0; y < parts[p].height; ++y)
          for (int x = 0; x < parts[p].width; ++x) {
            const int cx = actor.XPOSITION + parts[p].dx + x,
                      cy = actor.YPOSITION + parts[p].dy + y;
            ASSERT_TRUE(cx >= 0 && cx < width && cy >= 0 && cy < height)
                << name << " type " << actor.ID;
            // emplace leaves an existing entry alone, so it->second is the actor that took the
            // cell first. Parts of one actor may share cells.
            const auto [it, fresh] = owner.emplace(std::make_pair(cx, cy), i);
            ASSERT_TRUE(fresh || it->second == i)
                << name << ": types " << actor.ID << " and " << file.actors[size_t(it->second)].ID
                << " overlap";
          }
      }
      const int special = ACTORCODE[actor.ID].SPECIAL;
      const bool hangs = special == 1 || special == -2 || special == 3;
      // bottom is the last row covered, so a part 2 high at row 10 ends at 11 and rests on 12.
      // Only the cell in the actor's XPOSITION column is looked at.
      const int rest_row = hangs ? top - 1 : bottom + 1;
      EXPECT_NE(file.map[size_t(rest_row) * width + actor.XPOSITION], air)
          << name << " type " << actor.ID << (hangs ? " hangs from nothing" : " stands on nothing");
    }
  }
}

TEST_F(SampleLevelsTest, LibraryHoldsWholeRowsOfValidCellsWithBlocks) {
  const std::vector<uint8_t> library = read_file("LIBRARY.TVX");
  // Zero is a multiple of 160 as well, so an empty or missing library would pass the next check. A
  // row is 80 cells of two bytes.
  ASSERT_GT(library.size(), 0u);
  EXPECT_EQ(library.size() % 160, 0u);
  std::set<uint16_t> values;
  for (size_t offset = 0; offset < library.size(); offset += 2) {
    const uint16_t cell = word_at(library, offset);
    EXPECT_TRUE(cell < 16000 ? cell % 8 == 0 : (cell - 16000) % 40 == 0 && cell < 56000) << offset;
    values.insert(cell);
  }
  EXPECT_GT(values.size(), 10u); // several different tiles, not one repeated
}

} // namespace
} // namespace tavix::test_support
