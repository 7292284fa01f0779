#pragma once
// Runs the whole editor in-process through the headless host on the sample data; the
// screen, the globals and the files it leaves behind are what the tests look at.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/level/recovery_file.h"
#include "editor/video/level_view.h"
#include "host/headless.h"
#include "model/actor_table.h"
#include "model/level_format.h"
#include "platform/screen.h"
#include "support/editor_fixture.h"

namespace tavix::test_support {

// Exit statuses of a headless run.
constexpr int ENDED = 0;   // the program ended itself (quit, missing mouse or file)
constexpr int RAN_OUT = 3; // the script was used up while the editor waited for input

class EditorRunTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    install_sample_data();
  }

  int run(const std::string& script, bool mouse = true) const {
    // Each run starts as a user without recovery copies, unless the test is about them: the
    // copy an unsaved run leaves would otherwise be offered by the next one. The folder is
    // the one the editor uses: its place below the user's folders differs between systems.
    if (!keep_recovery_copies) std::filesystem::remove_all(recovery_folder());
    host::HeadlessRun headless;
    headless.data_dir = dir();
    headless.start_dir = dir();
    headless.script = script;
    headless.mouse = mouse;
    return host::run_headless(headless);
  }

  std::string read_text(const std::string& name) const {
    const std::vector<uint8_t> bytes = read_file(name);
    return {bytes.begin(), bytes.end()};
  }

  LevelFile level_file(const std::string& name) const {
    const std::vector<uint8_t> bytes = read_file(name);
    return decode_level_file(bytes.data(), bytes.size());
  }

  // The level view as shown: the screen's colour indices below the text line.
  static std::vector<uint8_t> view_pixels() {
    std::vector<uint8_t> screen(640 * 480);
    platform::screen_to_indexed(screen.data());
    return {screen.begin() + 640 * 16, screen.end()};
  }

  // The view shows the level and its actors as they now stand: drawing it again changes no
  // pixel. A command that forgot its redraw leaves the old picture or a picker on screen.
  static void expect_view_is_current() {
    const std::vector<uint8_t> shown = view_pixels();
    DRAWLEVEL();
    EXPECT_TRUE(shown == view_pixels()) << "the view is not what the level and its actors draw";
  }

  // The text of ROW from column on, without the blanks at its end.
  static std::string text_from(int row, int column) {
    return trailing_blanks_off(text_row(row), column);
  }

  // A top-level field of the dump file name as written: a number, true/false, a quoted string.
  std::string dump_field(const std::string& name, const std::string& field) const;
  // Text row ROW of the dump file name from column on, without the blanks at its end.
  std::string dump_text(const std::string& name, int row, int column = 1) const;

  bool keep_recovery_copies = false;

private:
  static std::string trailing_blanks_off(const std::string& row, int column) {
    std::string text = row.substr(static_cast<size_t>(column - 1));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
};

// The type the actor picker shows in its n-th cell: the defined types in ascending order.
inline int16_t picker_type(int cell) {
  std::vector<int16_t> shown;
  for (size_t row = 0; row < ACTOR_TABLE_ROWS; ++row) {
    const int16_t sprite = ACTOR_TABLE[row].SPRITE;
    if (sprite == -3 || sprite == -1 || sprite >= 0) shown.push_back(ACTOR_TABLE[row].type);
  }
  std::sort(shown.begin(), shown.end());
  return shown.at(static_cast<size_t>(cell));
}

// Lets a line typed in the script reach the editor before the next dump or screenshot:
// those steps happen at once, while a wait step gives the editor polls of its own.
constexpr const char* SETTLE = "wait 8\n";

// Script steps that wait, as string literals so that they join the steps around them.
// EVENT_HANDLED: the polls a key or mouse step needs to be read and acted on by a pass of
// the main loop (or of a picker's or the library's loop). EDITOR_STARTED: the polls the
// editor needs from its start to its first main-loop pass.
#define EVENT_HANDLED "wait 4\n"
#define EDITOR_STARTED "wait 8\n"

inline std::string EditorRunTest::dump_field(const std::string& name,
                                             const std::string& field) const {
  const std::string dump = read_text(name);
  const std::string key = "\n  \"" + field + "\": ";
  const size_t start = dump.find(key);
  if (start == std::string::npos) return "(no field " + field + ")";
  const size_t value = start + key.size();
  return dump.substr(value, dump.find(",\n", value) - value);
}

inline std::string EditorRunTest::dump_text(const std::string& name, int row, int column) const {
  const std::string rows = dump_field(name, "text");
  // The rows are a list of JSON strings; a screen row only escapes quotes and backslashes.
  size_t at = 0;
  for (int current = 1;; ++current) {
    at = rows.find('"', at);
    if (at == std::string::npos) return "(no text row " + std::to_string(row) + ")";
    std::string text;
    for (++at; at < rows.size() && rows[at] != '"'; ++at) {
      if (rows[at] == '\\') ++at;
      text += rows[at];
    }
    ++at;
    if (current == row) return trailing_blanks_off(text, column);
  }
}

} // namespace tavix::test_support
