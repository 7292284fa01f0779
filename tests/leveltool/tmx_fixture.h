#pragma once
// Levels taken to Tiled maps and back: a fixture with the sample graphics, level files of
// any width, and the tool run in-process.
#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "leveltool/level_tool_run.h"
#include "model/globals.h"
#include "model/level_format.h"
#include "support/editor_fixture.h"

namespace tavix::test_support {

class TmxTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    install_sample_data();
  }

  // Every kind of cell: solid and masked tiles all over, and on a few cells values no picker
  // gives (between two tiles, one past the solid tiles, past the masked store, the largest
  // word) that the grid cannot show.
  static std::array<uint16_t, MAP_CELLS> varied_cells(bool odd_values) {
    std::array<uint16_t, MAP_CELLS> map{};
    for (int i = 0; i < MAP_CELLS; ++i)
      map[size_t(i)] = i % 7 == 3 ? uint16_t(16000 + 40 * ((i * 13) % 1000))
                                  : uint16_t(8 * ((i * 31 + i / 64) % 2000));
    if (odd_values) {
      const uint16_t odd[] = {12345, 15996, 16000 + 40 * 1000, 65535, 16001, 3};
      for (size_t k = 0; k < std::size(odd); ++k) map[5 + 40 * k] = odd[k];
      map[MAP_CELLS - 1] = 7;
      map[0] = 9; // the first row and column keep theirs too
    }
    return map;
  }

  static std::vector<uint8_t> level_bytes(uint16_t width, const std::vector<ACTORRECORD>& actors,
                                          const std::array<uint16_t, MAP_CELLS>& map,
                                          uint8_t background = 3, uint8_t music = 5) {
    LEVELHEADER header;
    header.XLENGTH = width;
    header.BACKGROUND = background;
    header.MUSIC = music;
    std::vector<ACTORRECORD> list(1);
    list.insert(list.end(), actors.begin(), actors.end());
    return encode_level_file(header, list, int(actors.size()), map);
  }

  int run(const std::vector<std::string>& args, std::string* err = nullptr) {
    return run_level_tool(args, nullptr, err);
  }

  std::string path(const std::string& name) const { return (dir() / name).string(); }

  std::string read_text(const std::string& name) const {
    const auto bytes = read_file(name);
    return std::string(bytes.begin(), bytes.end());
  }
  void write_text(const std::string& name, const std::string& text) const {
    write_file(name, std::vector<uint8_t>(text.begin(), text.end()));
  }
};

} // namespace tavix::test_support
