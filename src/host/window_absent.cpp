// Stands in for the window host in builds without SDL2.
#include <iostream>

#include "host/start_folder.h"
#include "host/window.h"

namespace host {
namespace {

// Without a window there is nobody to ask: the message goes to stderr.
class ConsoleStartDialogs : public StartDialogs {
public:
  bool can_choose_folder() override { return false; }
  StartChoice ask(const std::string& message, bool, bool) override {
    tell(message);
    return StartChoice::QUIT;
  }
  std::optional<std::filesystem::path> choose_folder() override { return std::nullopt; }
  void tell(const std::string& message) override { std::cerr << "tavix-edit: " << message << "\n"; }
};

} // namespace

std::unique_ptr<StartDialogs> make_start_dialogs() { return std::make_unique<ConsoleStartDialogs>(); }

bool window_available() { return false; }

int run_window(const WindowRun&, const std::function<void()>&) {
  std::cerr << "tavix-edit: this build has no window; use --headless --script FILE\n";
  return 2;
}

} // namespace host
