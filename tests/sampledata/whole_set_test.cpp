// The data set as a whole: the editor loads it without complaint, it comes out the same
// on every run and byte for byte as published.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "editor/level/level_file.h"
#include "graphics/graphics_files.h"
#include "graphics/tile_store.h"
#include "model/actor_table.h"
#include "model/globals.h"
#include "model/level_names.h"
#include "model/startup.h"
#include "platform/content_hash.h"
#include "platform/machine.h"
#include "sampledata/sample_data.h"
#include "sampledata/sample_data_fixture.h"

namespace tavix::test_support {
namespace {

// Loads the set through the editor's own routines and judges the result by what they leave on the
// text screen and in LEVEL.
TEST_F(SampleDataTest, EditorLoadsEveryFileAndKnowsEveryActor) {
  initialise_globals();
  // The editor ends by throwing ProgramEnd, so catching it lets the failure show the screen with
  // the message that stopped it.
  try {
    LOADGRAPHICS();
    LOADGRAPHICSTOVRAM();
    READACTORS();
    for (const char* name : {"A1.mni", "B1.mni", "C1.mni", "bonus1.mni"}) {
      LOADLEVEL(name);
      // The screen is searched after each load, so that the failure names the level the message
      // belongs to.
      EXPECT_EQ(screen_text().find("unknown actor"), std::string::npos) << name;
      EXPECT_GT(LEVEL.XLENGTH, 0) << name << " did not load";
    }
  } catch (const platform::ProgramEnd&) {
    FAIL() << "the editor stopped at a message:\n" << screen_text();
  }
  // find() minds upper and lower case, so each spelling needs its own search.
  EXPECT_EQ(screen_text().find("not found"), std::string::npos);
  EXPECT_EQ(screen_text().find("Not Found"), std::string::npos);
}

// Takes a whole path, where read_file() takes a name inside dir(), so that files of both runs can
// be read alike. A file that cannot be opened gives an empty string.
std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first run is the one the fixture's set-up made in dir(); the second goes to a folder below
// it.
TEST_F(SampleDataTest, TwoRunsWriteTheSameFiles) {
  const std::filesystem::path second = dir() / "second";
  sampledata::write_sample_data(second);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir())) {
    // The second run's folder lies inside dir() and must be neither compared nor counted.
    if (!entry.is_regular_file()) continue;
    ++files;
    EXPECT_EQ(file_bytes(entry.path()), file_bytes(second / entry.path().filename()))
        << entry.path().filename();
  }
  int second_files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(second))
    second_files += entry.is_regular_file();
  // The loop above goes through the first run's files only, so a file that just the second run
  // wrote would show up here alone.
  EXPECT_EQ(files, second_files);
}

struct PublishedFile {
  const char* name;
  const char* digest; // platform::content_hash of the file, as platform::hash_text writes it
};

// The published data set. Its files are data others keep and compare, so a change to any of
// them has to be deliberate: after changing the generator on purpose, run this test and copy
// the lines it prints for the files that differ into this table.
constexpr PublishedFile PUBLISHED[] = {
    {"A1.mni", "0bf07cf35116ed18"},       {"B1.mni", "e3478d33c5b5e2b4"},
    {"C1.mni", "fd97d7c61c358e2e"},       {"LIBRARY.TVX", "0179429d5adc3c32"},
    {"actors.mni", "29496b2d0b381826"},   {"actrinfo.mni", "c6f847b0cc309d66"},
    {"bdbrktec.mni", "20399428225d5d7c"}, {"bdcave.mni", "a6e113e96fb69753"},
    {"bdcircpc.mni", "b8d4e81947193430"}, {"bdcircut.mni", "f7565b62c3be9de1"},
    {"bdcliff.mni", "e2edddc2d13c26a8"},  {"bdclouds.mni", "512b6d2808da340b"},
    {"bdcrystl.mni", "a4813a17ccc6e24f"}, {"bdforest.mni", "d437d3fa2ea743ef"},
    {"bdfutcty.mni", "366d1f9dc1a6d65c"}, {"bdguts.mni", "dfd06f7eaaae9ef3"},
    {"bdice.mni", "226f733cac2f917e"},    {"bdice2.mni", "686ba23d86eeb77b"},
    {"bdjungle.mni", "52ca46623a82e8f4"}, {"bdmountn.mni", "1766658900d8e010"},
    {"bdnewsky.mni", "41863994843b2fb6"}, {"bdpipe.mni", "2db1ab38e28b9ab9"},
    {"bdrocktk.mni", "846c0d04925e141d"}, {"bdshrum.mni", "cd66ba93462d2820"},
    {"bdspooky.mni", "da17f9cbdf185b5d"}, {"bdstar2.mni", "6a34dd68d4f486b6"},
    {"bdstar3.mni", "5ded1ea99271e6c1"},  {"bdtechms.mni", "07adc4477761b0dd"},
    {"bdwierd.mni", "cdd0ea0282da830f"},  {"bonus1.mni", "2fb8e33a08716224"},
    {"fonts.mni", "47a14b4dd3909f37"},    {"masktile.mni", "3cb1d9983181023a"},
    {"players.mni", "09673169a0100662"},  {"tiles.mni", "9288062383c318db"},
};

// Compares in both directions: each file in the table must have been written with the listed
// digest, and each file written must be in the table. Expectations do not stop the test, so a
// single run prints the new lines for all files that differ.
TEST_F(SampleDataTest, EveryFileIsByteForByteThePublishedOne) {
  std::set<std::string> written;
  for (const auto& entry : std::filesystem::directory_iterator(dir()))
    if (entry.is_regular_file()) written.insert(entry.path().filename().u8string());
  std::set<std::string> published;
  for (const PublishedFile& file : PUBLISHED) {
    // Noted before the check for a missing file, so that published holds the whole table when the
    // last loop uses it.
    published.insert(file.name);
    if (!written.count(file.name)) {
      ADD_FAILURE() << file.name << " is no longer written";
      // Without this a missing file would be read as no bytes, and the test would go on to offer
      // the digest of nothing as a new table line.
      continue;
    }
    const std::string digest = platform::hash_text(platform::content_hash(read_file(file.name)));
    EXPECT_EQ(digest, file.digest) << file.name << " changed; if on purpose, the table's line is\n"
                                   << "    {\"" << file.name << "\", \"" << digest << "\"},";
  }
  // Catches files the table does not name, which the loop over PUBLISHED cannot see.
  for (const std::string& name : written)
    EXPECT_TRUE(published.count(name))
        << name << " is new; if on purpose, the table's line is\n    {\"" << name << "\", \""
        << platform::hash_text(platform::content_hash(read_file(name))) << "\"},";
}

} // namespace
} // namespace tavix::test_support
