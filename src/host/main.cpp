// tavix-edit: reads the host's options, then runs the editor under the window or the
// headless host.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "arguments/arguments.h"
#include "editor/shell/editor_start.h"
#include "host/headless.h"
#include "host/message_outlet.h"
#include "host/options.h"
#include "host/start_folder.h"
#include "host/window.h"
#include "platform/files.h"
#include "platform/machine.h"

namespace {

constexpr int STATUS_BAD_OPTION = 2;

int run_script(const host::Options& options, const std::filesystem::path& start_dir) {
  std::ifstream in(*options.script, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    std::cerr << "tavix-edit: cannot read script " << options.script->u8string() << "\n";
    return STATUS_BAD_OPTION;
  }
  host::HeadlessRun run;
  run.data_dir = options.dir.value_or(start_dir);
  run.start_dir = start_dir;
  run.script = text.str();
  run.mouse = options.mouse;
  return host::run_headless(run);
}

int run_program(int argc, char** argv) {
  const host::ParsedOptions parsed = host::parse_options(platform::program_arguments(argc, argv));
  if (parsed.error) {
    std::cerr << "tavix-edit: " << *parsed.error << "\n" << host::usage_text(host::window_available());
    return STATUS_BAD_OPTION;
  }
  const host::Options& options = parsed.options;
  if (options.help) {
    std::cout << host::usage_text(host::window_available());
    return 0;
  }
  const std::filesystem::path start_dir = std::filesystem::current_path();
  if (options.headless) return run_script(options, start_dir);
  if (!host::window_available()) {
    std::cerr << "tavix-edit: this build has no window; use --headless --script FILE\n";
    return STATUS_BAD_OPTION;
  }
  std::optional<std::filesystem::path> data_dir = options.dir;
  if (!data_dir) { // started from a menu or a file manager: find or ask for the game's folder
    data_dir = host::find_start_folder(host::default_start_folders(start_dir),
                                       *host::make_start_dialogs());
    if (!data_dir) return 0;
  }
  platform::files_set_directory(*data_dir);
  platform::machine_reset();
  host::WindowRun run;
  run.scale = options.scale;
  run.mouse = options.mouse;
  return host::run_window(run, [] { tavix::tavix_main(); });
}

} // namespace

int main(int argc, char** argv) {
  const host::MessageOutlet messages;
  return run_program(argc, argv);
}
