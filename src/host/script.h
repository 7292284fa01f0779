#pragma once
// The headless host's input script: one step per line, parsed whole before the run starts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/screenshot.h"

namespace host {

struct ScriptKey {
  uint8_t character = 0; // 0 for an extended key
  uint8_t scan_code = 0;
};

enum class StepKind { KEYS, MOUSE, WAIT, PAUSE, SCREENSHOT, DUMP, DROP };

struct ScriptStep {
  StepKind kind = StepKind::KEYS;
  int line_number = 0;         // 1-based line of the script
  std::vector<ScriptKey> keys; // KEYS: all enter the keyboard buffer together
  // KEYS: the characters beyond ASCII typed, one for each key of TYPED_TEXT_SCAN in `keys`
  // (host/typed_text.h), handed in as a window host hands them in.
  std::vector<std::string> typed;
  int x = 0, y = 0;             // MOUSE
  uint16_t buttons = 0;         // MOUSE: bit 0 left, bit 1 right, bit 2 middle
  long polls = 0;               // WAIT; PAUSE: milliseconds of real time
  std::string file;             // SCREENSHOT, DUMP, DROP, PAUSE's until: as written in the script
  ScreenshotOptions screenshot; // SCREENSHOT
};

struct ScriptError {
  int line_number = 0;
  std::string line; // the text of the bad line
  std::string reason;
  // "script line N: REASON: TEXT"
  std::string message() const;
};

struct ParsedScript {
  std::vector<ScriptStep> steps;
  std::optional<ScriptError> error; // set when a line is bad; steps are then incomplete
};

ParsedScript parse_script(const std::string& text);

// The key a `key` step names: one character as it is, or a name such as "esc", "up", "f10".
std::optional<ScriptKey> script_key_by_name(const std::string& name);

} // namespace host
