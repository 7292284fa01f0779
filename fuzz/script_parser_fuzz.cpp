// Headless scripts of any content: the parser must take every text without crashing, and
// what it gives back must hold together: steps in line order, each of a known shape, and an
// error that names a line the text has.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const host::ParsedScript parsed = host::parse_script(text);
  const long lines = std::count(text.begin(), text.end(), '\n') + 1;
  int previous = 0;
  for (const host::ScriptStep& step : parsed.steps) {
    if (step.line_number <= previous || step.line_number > lines) std::abort();
    previous = step.line_number;
    switch (step.kind) {
      case host::StepKind::KEYS:
        if (step.keys.empty()) std::abort();
        break;
      case host::StepKind::MOUSE:
        if (step.buttons > 7) std::abort();
        break;
      case host::StepKind::WAIT:
        if (step.polls < 0) std::abort();
        break;
      case host::StepKind::PAUSE: // at most an hour; its file, when given, names one word
        if (step.polls < 0 || step.polls > 3600000) std::abort();
        if (step.file.find_first_of(" \t") != std::string::npos) std::abort();
        break;
      case host::StepKind::SCREENSHOT:
      case host::StepKind::DUMP:
      case host::StepKind::DROP:
        if (step.file.empty()) std::abort();
        break;
    }
  }
  if (parsed.error) {
    if (parsed.error->line_number <= previous || parsed.error->line_number > lines) std::abort();
    if (parsed.error->message().rfind(
            "script line " + std::to_string(parsed.error->line_number) + ": ", 0) != 0)
      std::abort();
  }
  // A key name is looked up case-blind; the first line stands in for one.
  const std::string first_line = text.substr(0, text.find('\n'));
  volatile bool named = host::script_key_by_name(first_line).has_value();
  (void)named;
  return 0;
}
