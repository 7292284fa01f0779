/*
 * Forwards each request to the one installed Outside, or answers that it is not available when
 * there is none. The pointer is not owned: whoever installs an Outside keeps it alive until
 * set_outside replaces it. The slot for a handed file works without one.
 */
#include "platform/outside.h"

#include <utility>

namespace platform {

namespace {
Outside* installed_outside = nullptr;
std::optional<HandedFile> handed;
} // namespace

void set_outside(Outside* outside) { installed_outside = outside; }
bool outside_available() { return installed_outside != nullptr; }

ProgramStart start_program(const std::vector<std::string>& words) {
  if (!installed_outside) return {};
  return installed_outside->start_program(words);
}

std::optional<std::string> read_setting(const std::string& name) {
  if (!installed_outside) return std::nullopt;
  return installed_outside->read_setting(name);
}

bool write_setting(const std::string& name, const std::string& value) {
  return installed_outside && installed_outside->write_setting(name, value);
}

void hand_file(HandedFile file) { handed = std::move(file); }

// The exchange empties the slot as it reads it, so a second take gives nothing until another file
// is handed over.
std::optional<HandedFile> take_handed_file() { return std::exchange(handed, std::nullopt); }

void clear_handed_file() { handed.reset(); }

} // namespace platform
