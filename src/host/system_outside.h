#pragma once
// The editor's requests beyond the machine answered by this system: programs started with
// the system's own process call, settings kept in the user's settings folder.
#include <optional>
#include <string>
#include <vector>

#include "platform/outside.h"

namespace host {

// Starts words[0] (looked up on PATH when it has no folder) with the rest as its arguments,
// with no shell, detached from the editor. One implementation per system.
platform::ProgramStart start_detached(const std::vector<std::string>& words);

class SystemOutside : public platform::Outside {
public:
  platform::ProgramStart start_program(const std::vector<std::string>& words) override;
  std::optional<std::string> read_setting(const std::string& name) override;
  bool write_setting(const std::string& name, const std::string& value) override;
};

// Installs a SystemOutside for as long as it lives.
class SystemOutsideInstalled {
public:
  SystemOutsideInstalled() { platform::set_outside(&outside_); }
  ~SystemOutsideInstalled() { platform::set_outside(nullptr); }
  SystemOutsideInstalled(const SystemOutsideInstalled&) = delete;
  SystemOutsideInstalled& operator=(const SystemOutsideInstalled&) = delete;

private:
  SystemOutside outside_;
};

} // namespace host
