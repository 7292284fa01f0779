/*
 * Checks the conversion between level file bytes and a LevelFile in both directions, along with
 * the rules for level height and file name. A file is a 6-byte header (background, music, width,
 * count of actor words), then the actor words, three to a record, then the map, with words stored
 * low byte first. Decoding has to cope with odd counts and short files, while encoding drops
 * deleted actors.
 */
#include <gtest/gtest.h>

#include "model/level_format.h"
#include "model/level_names.h"
#include "support/data_files.h"

namespace tavix {
namespace {

using test_support::foreign_levels;
using test_support::ForeignLevel;
using test_support::raw_level;

TEST(LevelHeight, RoundsToNearestAndWidthZeroIsEmpty) {
  struct Case {
    uint16_t width, height;
  };
  const Case cases[] = {{512, 64},  {256, 128}, {128, 256}, {64, 512}, {0, 0},
                        {1, 32767}, {2, 16384}, {3, 10922}, {9, 3641}, {14, 2340},
                        {65534, 0}, {65535, 0}, {43690, 1}};
  for (const Case& c : cases) EXPECT_EQ(level_height(c.width), c.height) << "width " << c.width;
}

// Lettered names end at level 11 in episode 1 and at level 10 in episodes 2 and 3. The next two
// levels are bonus levels, numbered on across the episodes, so episode 3 level 11 is bonus5. Level
// 0 is not refused.
TEST(LevelFileName, LetterNumberOrBonusName) {
  struct Case {
    uint8_t episode, level;
    const char* name;
  };
  const Case cases[] = {{1, 1, "A1.mni"},      {1, 11, "A11.mni"}, {1, 12, "bonus1.mni"},
                        {1, 13, "bonus2.mni"}, {2, 10, "B10.mni"}, {2, 11, "bonus3.mni"},
                        {2, 12, "bonus4.mni"}, {3, 10, "C10.mni"}, {3, 11, "bonus5.mni"},
                        {3, 12, "bonus6.mni"}, {3, 3, "C3.mni"},   {1, 0, "A0.mni"}};
  for (const Case& c : cases) EXPECT_EQ(level_file_name(c.episode, c.level), c.name);
}

// The map starts at 6 + 2 * count, however count / 3 is rounded for the actors: 5 words give
// offset 16.
TEST(DecodeLevelFile, OffsetsAndActorCounts) {
  struct Case {
    uint16_t count;
    int actors;
    uint32_t mapoffset;
  };
  // 4 and 5 words round to 1 and 2 actors; the second of the 5-word case overlaps the map.
  const Case cases[] = {{0, 0, 6}, {6, 2, 18}, {4, 1, 14}, {5, 2, 16}, {3, 1, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    std::vector<uint16_t> words;
    for (uint16_t i = 0; i < c.count; ++i) words.push_back(uint16_t(100 + i));
    // With 5 words the second actor takes 103, 104 and this word, which map[0] still reads as
    // well.
    words.push_back(0x1234); // first map word
    words.push_back(0x5678);
    const std::vector<uint8_t> bytes = raw_level(0x4B, 0x40, 256, c.count, words);
    const LevelFile level = decode_level_file(bytes.data(), bytes.size());
    EXPECT_EQ(level.header.BACKGROUND, 0x4B);
    EXPECT_EQ(level.header.MUSIC, 0x40);
    EXPECT_EQ(level.header.XLENGTH, 256);
    EXPECT_EQ(level.header.YLENGTH, 128);
    EXPECT_EQ(level.actor_words, c.count);
    EXPECT_EQ(level.map_offset, c.mapoffset);
    EXPECT_EQ(level.header.DATASTART, c.mapoffset);
    EXPECT_EQ(level.header.NUMBERACTORS, c.actors);
    // Entry 0 is a blank placeholder and actors count from 1, hence one entry more than
    // NUMBERACTORS.
    ASSERT_EQ(level.actors.size(), size_t(c.actors) + 1);
    EXPECT_EQ(level.actors[0].ID, 0);
    EXPECT_EQ(level.map[0], 0x1234);
    EXPECT_EQ(level.map[1], 0x5678);
    // The short map area reads as zero.
    EXPECT_EQ(level.map[2], 0);
    EXPECT_EQ(level.map[MAP_CELLS - 1], 0);
    if (c.actors >= 1) {
      EXPECT_EQ(level.actors[1].ID, 100);
      EXPECT_EQ(level.actors[1].XPOSITION, 101);
      EXPECT_EQ(level.actors[1].YPOSITION, 102);
    }
  }
}

TEST(DecodeLevelFile, ForeignHeadersStayInsideTheArrays) {
  for (const ForeignLevel& c : foreign_levels()) {
    SCOPED_TRACE(c.what);
    const LevelFile level = decode_level_file(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(level.header.YLENGTH, c.height);
    EXPECT_EQ(level.header.NUMBERACTORS, c.actors);
    EXPECT_EQ(level.actors.size(), size_t(c.actors) + 1);
    EXPECT_EQ(level.header.DATASTART, c.datastart);
    EXPECT_EQ(level.map_offset, c.map_offset);
    EXPECT_EQ(level.map[0], c.first_cell);
  }
  std::vector<uint8_t> cut_in_a_word = raw_level(0, 0, 64, 0, {0x1234});
  // Half a word at the end of the file counts as its low byte, so 0x56 reads as 0x0056.
  cut_in_a_word.push_back(0x56);
  EXPECT_EQ(decode_level_file(cut_in_a_word.data(), cut_in_a_word.size()).map[1], 0x0056);
  // A record cut by the end of the file keeps what is there; the records after it are zero.
  const std::vector<uint8_t> cut_record = raw_level(0, 0, 64, 9, {7, 8, 9, 10});
  const LevelFile level = decode_level_file(cut_record.data(), cut_record.size());
  EXPECT_EQ(level.actors[2].ID, 10);
  EXPECT_EQ(level.actors[2].XPOSITION, 0);
  EXPECT_EQ(level.actors[3].ID, 0);
}

// A file that ends at any byte of a record keeps the bytes there are (a word's low byte alone
// as the word's value) and zero for the rest; so does the one after a file that ends with the
// header.
TEST(DecodeLevelFile, ARecordCutAtAnyByteKeepsWhatIsThere) {
  const struct {
    size_t bytes; // of the second record present
    ACTORRECORD second;
  } cases[] = {
      {0, {0, 0, 0}},
      {1, {0x11, 0, 0}},
      {2, {0x2211, 0, 0}},
      {3, {0x2211, 0x33, 0}},
      {4, {0x2211, 0x4433, 0}},
      {5, {0x2211, 0x4433, 0x55}},
      {6, {0x2211, 0x4433, 0x6655}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bytes << " bytes of the second record");
    // Nine words announce three records; the first is complete, so the second starts at byte 12
    // and the cut moves through it.
    std::vector<uint8_t> file = raw_level(0, 0, 64, 9, {7, 8, 9});
    const uint8_t second[] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    file.insert(file.end(), second, second + c.bytes);
    const LevelFile level = decode_level_file(file.data(), file.size());
    ASSERT_EQ(level.actors.size(), 4u);
    EXPECT_EQ(level.actors[1].ID, 7);
    EXPECT_EQ(level.actors[1].YPOSITION, 9);
    EXPECT_EQ(level.actors[2].ID, c.second.ID);
    EXPECT_EQ(level.actors[2].XPOSITION, c.second.XPOSITION);
    EXPECT_EQ(level.actors[2].YPOSITION, c.second.YPOSITION);
    EXPECT_EQ(level.actors[3].ID, 0);
  }
  const std::vector<uint8_t> header_only = raw_level(0, 0, 64, 3, {});
  const LevelFile level = decode_level_file(header_only.data(), header_only.size());
  ASSERT_EQ(level.actors.size(), 2u);
  EXPECT_EQ(level.actors[1].ID, 0);
  EXPECT_EQ(level.actors[1].XPOSITION, 0);
}

TEST(EncodeLevelFile, SkipsDeletedEntriesAndWritesTheLayout) {
  LEVELHEADER header;
  header.BACKGROUND = 0xD0;
  header.MUSIC = 0x08;
  header.XLENGTH = 128;
  header.DATASTART = 999; // ignored: the count comes from the list
  // Entry 0 is not written and ID -1 marks a deleted entry, so a count of 3 leaves two live
  // actors, or 6 words.
  const std::vector<ACTORRECORD> actors = {{0, 0, 0}, {32, 1, 2}, {-1, 3, 4}, {295, -5, 600}};
  std::array<uint16_t, MAP_CELLS> map{};
  map[0] = 16000;
  map[MAP_CELLS - 1] = 8 * 1999;
  const std::vector<uint8_t> bytes = encode_level_file(header, actors, 3, map);
  const std::vector<uint8_t> expected_start =
      raw_level(0xD0, 0x08, 128, 6, {32, 1, 2, 295, uint16_t(-5), 600, 16000});
  ASSERT_EQ(bytes.size(), 6u + 12u + 2u * MAP_CELLS);
  EXPECT_TRUE(std::equal(expected_start.begin(), expected_start.end(), bytes.begin()));
  EXPECT_EQ(bytes[bytes.size() - 2] | (bytes.back() << 8), 8 * 1999);

  const LevelFile again = decode_level_file(bytes.data(), bytes.size());
  ASSERT_EQ(again.header.NUMBERACTORS, 2);
  EXPECT_EQ(again.actors[2].ID, 295);
  EXPECT_EQ(again.actors[2].XPOSITION, -5);
  EXPECT_EQ(again.map, map);
  // Holds because the decoded list has no deleted entries left, and DATASTART, now 18 instead of
  // 999, plays no part in the encoding.
  EXPECT_EQ(encode_level_file(again.header, again.actors, again.header.NUMBERACTORS, again.map),
            bytes);
}

TEST(EncodeLevelFile, NoLiveActorsAndCountsBeyondTheList) {
  const std::array<uint16_t, MAP_CELLS> map{};
  const LEVELHEADER header;
  // The size is 6 header bytes plus 2 * 32767 map bytes, with no actor words between them.
  EXPECT_EQ(encode_level_file(header, {{}}, 0, map).size(), 65540u);
  EXPECT_EQ(encode_level_file(header, {}, 5, map).size(), 65540u);
  // A count larger than the list only covers the entries that exist.
  EXPECT_EQ(encode_level_file(header, {{}, {1, 0, 0}}, 9, map).size(), 65546u);
}

TEST(EncodeLevelFile, RefusesMoreActorsThanTheWordCountHolds) {
  const std::array<uint16_t, MAP_CELLS> map{};
  // The word count has 16 bits, so at three words each 65535 / 3 = 21845 actors fit. The + 2
  // covers entry 0 and one actor too many.
  std::vector<ACTORRECORD> actors(MAX_SAVED_ACTORS + 2, ACTORRECORD{32, 0, 0});
  // An empty result is the refusal: 65538 words would wrap to 2 in the count field.
  EXPECT_TRUE(encode_level_file({}, actors, MAX_SAVED_ACTORS + 1, map).empty());
  actors[5].ID = -1; // one deleted: exactly the limit is live
  // The limit applies to live actors, not to the count passed in, so the same count now succeeds.
  const std::vector<uint8_t> bytes = encode_level_file({}, actors, MAX_SAVED_ACTORS + 1, map);
  ASSERT_EQ(bytes.size(), 6u + 6u * MAX_SAVED_ACTORS + 2u * MAP_CELLS);
  EXPECT_EQ(bytes[4] | (bytes[5] << 8), 65535);
}

} // namespace
} // namespace tavix
