#include "host/script.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <utility>

#include "host/pc_keys.h"
#include "host/typed_text.h"
#include "platform/code_page_437.h"
#include "platform/keyboard.h"

namespace host {
namespace {

constexpr int FUNCTION_KEYS = 10;
// Far beyond any screen; the driver holds the pointer inside its confinement anyway.
constexpr long COORDINATE_LIMIT = 100000;

struct NamedKey {
  const char* name;
  ScriptKey key;
};

// Names must be in lower case, since script_key_by_name lowers the word before it compares. Space
// needs a name because the argument of `key` is trimmed, which would leave nothing of a blank.
constexpr NamedKey NAMED_KEYS[] = {
    {"esc", {platform::KEY_ESC, 0}},
    {"enter", {platform::KEY_ENTER, 0}},
    {"backspace", {platform::KEY_BACKSPACE, 0}},
    {"tab", {platform::KEY_TAB, 0}},
    {"space", {' ', 0}},
    {"up", {0, platform::SCAN_UP}},
    {"down", {0, platform::SCAN_DOWN}},
    {"left", {0, platform::SCAN_LEFT}},
    {"right", {0, platform::SCAN_RIGHT}},
    {"home", {0, platform::SCAN_HOME}},
    {"end", {0, platform::SCAN_END}},
    {"pgup", {0, platform::SCAN_PGUP}},
    {"pgdn", {0, platform::SCAN_PGDN}},
    {"ins", {0, platform::SCAN_INS}},
    {"del", {0, platform::SCAN_DEL}},
};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The cast is needed because tolower is undefined for a negative char, such as a UTF-8 byte where
// char is signed.
std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string trim(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && is_blank(text[begin])) ++begin;
  while (end > begin && is_blank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string word; in >> word;) result.push_back(word);
  return result;
}

// A whole decimal integer with an optional sign, nothing else.
std::optional<long> parse_integer(const std::string& text, long min, long max) {
  if (text.empty()) return std::nullopt;
  // Skips the sign, so "-" alone is refused and the length limit below counts digits only.
  size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (i == text.size()) return std::nullopt;
  for (size_t j = i; j < text.size(); ++j)
    if (!std::isdigit(static_cast<unsigned char>(text[j]))) return std::nullopt;
  if (text.size() - i > 9) return std::nullopt; // keeps the value well inside long
  // Nine digits reach at most 999999999, which fits even a 32-bit long. Base 10 keeps "010" at 10.
  const long value = std::strtol(text.c_str(), nullptr, 10);
  if (value < min || value > max) return std::nullopt;
  return value;
}

std::optional<uint16_t> parse_buttons(const std::string& letters) {
  uint16_t buttons = 0;
  for (char c : letters) {
    switch (c) {
      case 'l':
        buttons |= 1;
        break;
      case 'r':
        buttons |= 2;
        break;
      case 'm':
        buttons |= 4;
        break;
      default:
        return std::nullopt;
    }
  }
  return buttons;
}

// ASCII as the PC's keys, every other character as typed text.
void add_keys_of_text(const std::string& text, ScriptStep& step) {
  for (size_t at = 0; at < text.size();) {
    const size_t start = at;
    platform::next_code_point(text, at);
    if (at - start == 1) {
      step.keys.push_back({static_cast<uint8_t>(text[start]), 0});
    } else {
      step.keys.push_back({0, TYPED_TEXT_SCAN});
      step.typed.push_back(text.substr(start, at - start));
    }
  }
}

bool is_screenshot_option(const std::string& word) {
  return word == "pointer" || word == "brush" || word == "crop" || word == "scale";
}

// "FILE [pointer] [brush] [crop X Y W H] [scale N]": the file name (which may hold blanks) ends
// before the first later word that names an option; every word from there on must be one.
std::optional<std::string> parse_screenshot(const std::string& argument, ScriptStep& step) {
  std::vector<std::string> parts = words(argument);
  if (parts.empty()) return "missing file name";
  size_t first_option = 1;
  while (first_option < parts.size() && !is_screenshot_option(parts[first_option])) ++first_option;
  // The file keeps its own blanks: cut the argument after the last word of the name.
  size_t end = 0;
  for (size_t word = 0; word < first_option; ++word) {
    end = argument.find(parts[word], end) + parts[word].size();
  }
  step.file = argument.substr(0, end);

  ScreenshotOptions& options = step.screenshot;
  bool cropped = false, scaled = false;
  for (size_t at = first_option; at < parts.size();) {
    const std::string& option = parts[at];
    if (option == "pointer" && !options.pointer) {
      options.pointer = true;
      at += 1;
    } else if (option == "brush" && !options.brush) {
      options.brush = true;
      at += 1;
    } else if (option == "crop" && !cropped) {
      if (at + 4 >= parts.size()) return "expected crop X Y WIDTH HEIGHT";
      long values[4];
      for (int i = 0; i < 4; ++i) {
        const auto value = parse_integer(parts[at + 1 + static_cast<size_t>(i)], -COORDINATE_LIMIT,
                                         COORDINATE_LIMIT);
        if (!value) return "expected crop X Y WIDTH HEIGHT";
        values[i] = *value;
      }
      options.area = {static_cast<int>(values[0]), static_cast<int>(values[1]),
                      static_cast<int>(values[2]), static_cast<int>(values[3])};
      if (!area_on_screen(options.area)) return "crop rectangle not on the 640 x 480 screen";
      cropped = true;
      at += 5;
    } else if (option == "scale" && !scaled) {
      const auto value = at + 1 < parts.size()
                             ? parse_integer(parts[at + 1], 1, MAX_SCREENSHOT_SCALE)
                             : std::nullopt;
      if (!value)
        return "expected scale N with N from 1 to " + std::to_string(MAX_SCREENSHOT_SCALE);
      options.scale = static_cast<int>(*value);
      scaled = true;
      at += 2;
    } else {
      return "expected screenshot FILE [pointer] [brush] [crop X Y WIDTH HEIGHT] [scale N], each "
             "option once";
    }
  }
  return std::nullopt;
}

// Fills `step` from one non-blank, non-comment line; returns the reason when it is bad.
std::optional<std::string> parse_step(const std::string& line, ScriptStep& step) {
  size_t start = 0;
  while (start < line.size() && is_blank(line[start])) ++start;
  size_t command_end = start;
  while (command_end < line.size() && !is_blank(line[command_end])) ++command_end;
  const std::string command = line.substr(start, command_end - start);
  // type and line keep their text exactly: only the one blank after the command is dropped.
  const std::string text = command_end < line.size() ? line.substr(command_end + 1) : std::string();
  const std::string argument = trim(text);

  if (command == "key") {
    const std::optional<ScriptKey> key = script_key_by_name(argument);
    if (!key) return "unknown key";
    step.kind = StepKind::KEYS;
    step.keys = {*key};
  } else if (command == "type") {
    if (text.empty()) return "nothing to type";
    step.kind = StepKind::KEYS;
    add_keys_of_text(text, step);
  } else if (command == "line") {
    step.kind = StepKind::KEYS;
    add_keys_of_text(text, step);
    step.keys.push_back({platform::KEY_ENTER, 0});
  } else if (command == "mouse") {
    const std::vector<std::string> parts = words(argument);
    if (parts.size() < 2 || parts.size() > 3) return "expected mouse X Y [BUTTONS]";
    const auto x = parse_integer(parts[0], -COORDINATE_LIMIT, COORDINATE_LIMIT);
    const auto y = parse_integer(parts[1], -COORDINATE_LIMIT, COORDINATE_LIMIT);
    if (!x || !y) return "bad pointer position";
    const auto buttons = parts.size() == 3 ? parse_buttons(parts[2]) : std::optional<uint16_t>(0);
    if (!buttons) return "buttons must be letters l, r, m";
    step.kind = StepKind::MOUSE;
    step.x = static_cast<int>(*x);
    step.y = static_cast<int>(*y);
    step.buttons = *buttons;
  } else if (command == "wait") {
    const auto polls = parse_integer(argument, 0, INT_MAX);
    if (!polls) return "expected wait N with N a whole number from 0";
    step.kind = StepKind::WAIT;
    step.polls = *polls;
  } else if (command == "pause") {
    // "pause MS until FILE" ends early once FILE exists: a test that hands the editor's files to
    // another process says when that one is done instead of guessing how long it takes.
    const std::vector<std::string> parts = words(argument);
    const bool until = parts.size() == 3 && parts[1] == "until";
    const auto ms =
        parts.size() == 1 || until ? parse_integer(parts[0], 0, 3600000) : std::optional<long>();
    if (!ms)
      return "expected pause MS [until FILE] with MS a whole number of milliseconds up to an hour";
    step.kind = StepKind::PAUSE;
    step.polls = *ms;
    if (until) step.file = parts[2];
  } else if (command == "dump") {
    if (argument.empty()) return "missing file name";
    step.kind = StepKind::DUMP;
    step.file = argument;
  } else if (command == "drop") {
    if (argument.empty()) return "missing file name";
    step.kind = StepKind::DROP;
    step.file = argument;
  } else if (command == "screenshot") {
    step.kind = StepKind::SCREENSHOT;
    return parse_screenshot(argument, step);
  } else {
    return "unknown step";
  }
  return std::nullopt;
}

} // namespace

std::string ScriptError::message() const {
  return "script line " + std::to_string(line_number) + ": " + reason + ": " + line;
}

std::optional<ScriptKey> script_key_by_name(const std::string& name) {
  if (name.size() == 1) return ScriptKey{static_cast<uint8_t>(name[0]), 0};
  const std::string wanted = lower(name);
  // Compared as views, in place: every key of the web page is looked up here, and there a
  // string's comparison, a call out of line that could throw, costs a trip out of the program.
  for (const NamedKey& named : NAMED_KEYS)
    if (std::string_view(wanted) == named.name) return named.key;
  // "ctrl+z": the control character Ctrl gives with a letter on the PC (Ctrl+A 1 .. Ctrl+Z 26).
  const std::string ctrl = "ctrl+";
  if (wanted.size() == ctrl.size() + 1 && wanted.compare(0, ctrl.size(), ctrl) == 0) {
    if (const std::optional<PcKey> key = control_key(wanted.back()))
      return ScriptKey{key->character, 0};
    return std::nullopt;
  }
  for (int number = 1; number <= FUNCTION_KEYS; ++number)
    if (wanted == "f" + std::to_string(number))
      return ScriptKey{0, static_cast<uint8_t>(platform::SCAN_F1 + number - 1)};
  return std::nullopt;
}

ParsedScript parse_script(const std::string& text) {
  ParsedScript parsed;
  std::istringstream in(text);
  int line_number = 0;
  for (std::string line; std::getline(in, line);) {
    // Counted before blank lines and comments are skipped, so the number fits the script as
    // written.
    ++line_number;
    // getline leaves the carriage return of a CRLF ending, which `type` would otherwise send as a
    // key.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string trimmed = trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    ScriptStep step;
    step.line_number = line_number;
    // Gets the untrimmed line, because blanks at its end count for `type` and `line`.
    if (const std::optional<std::string> reason = parse_step(line, step)) {
      // The steps before the bad line stay in parsed.steps, so a caller must look at error first.
      parsed.error = ScriptError{line_number, line, *reason};
      return parsed;
    }
    parsed.steps.push_back(std::move(step));
  }
  return parsed;
}

} // namespace host
