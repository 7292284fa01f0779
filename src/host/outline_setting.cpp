#include "host/outline_setting.h"

#include <optional>
#include <string>
#include <utility>

#include "host/user_places.h"
#include "model/globals.h"

namespace host {

namespace {

constexpr const char* ON = "on";
constexpr const char* OFF = "off";

// The editor's state is set up: initialise_globals has given the version its text.
bool editor_started() { return !tavix::VERSION.empty(); }

} // namespace

OutlineSetting::OutlineSetting(std::filesystem::path file) : file_(std::move(file)) {
  // Anything but "off" (a missing or foreign file too) keeps the outline on.
  shown_ = read_setting(file_) != std::optional<std::string>(OFF);
}

void OutlineSetting::follow() {
  if (!editor_started()) return;
  if (!applied_) {
    tavix::brush_outline_on = shown_;
    applied_ = true;
    return;
  }
  if (tavix::brush_outline_on == shown_) return;
  shown_ = tavix::brush_outline_on;
  write_setting(file_, shown_ ? ON : OFF);
}

std::filesystem::path outline_setting_file() { return user_config_dir() / "brush-outline"; }

} // namespace host
