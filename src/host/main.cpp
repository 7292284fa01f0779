// tavix-edit: reads the host's options, then runs the editor under the window or the
// headless host.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>
#ifndef _WIN32
#include <unistd.h>
#endif

#include "arguments/arguments.h"
#include "arguments/program_version.h"
#include "editor/base/message_line.h"
#include "editor/shell/editor_start.h"
#include "host/headless.h"
#include "host/level_argument.h"
#include "host/message_outlet.h"
#include "host/options.h"
#include "host/start_dialogs_console.h"
#include "host/start_folder.h"
#include "host/start_screen.h"
#include "host/video_driver.h"
#include "host/unsaved_work.h"
#include "host/system_outside.h"
#include "host/window.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/machine.h"

namespace {
namespace fs = std::filesystem;

constexpr int STATUS_BAD_OPTION = 2;
constexpr int STATUS_NO_WINDOW = 2;

using Program = std::function<void()>;

// The editor, on the level a level file named or on the first one.
Program editor_program(const std::optional<host::StartLevel>& start) {
  if (!start) return [] { tavix::tavix_main(); };
  return [episode = start->episode, level = start->level] { tavix::tavix_main(episode, level); };
}

// The start question on the machine's own screen, then the editor in the folder chosen.
Program start_screen_then(const host::StartFolders& folders, bool ask_again, Program editor) {
  return [&folders, ask_again, editor = std::move(editor)] {
    host::ScreenStartDialogs dialogs;
    const host::StartAnswer answer = host::find_start_folder(folders, dialogs, ask_again);
    if (!answer.folder) platform::end_program(0);
    platform::files_set_directory(*answer.folder);
    platform::keyboard_clear();
    editor();
  };
}

// A level file that cannot be opened: one line on stderr, or from a desktop start (no
// terminal to read it) in a message box; where no box can be shown, also on the editor's own
// screen in a window. The windowed Windows build's stderr already ends in a box.
void refuse_level_file(const std::string& why, const host::Options& options) {
#ifndef _WIN32
  if (!options.headless && host::window_available() && !isatty(STDERR_FILENO)) {
    if (host::make_start_dialogs()->tell(why) || !host::display_may_exist())
      return; // else on stderr
    host::WindowRun run;
    run.scale = options.scale;
    run.mouse = options.mouse;
    platform::machine_reset();
    host::run_window(run, [&why] { host::ScreenStartDialogs().tell(why); });
    return;
  }
#endif
  (void)options;
  tavix::print_message_line(why);
}

int run_script(const host::Options& options, const fs::path& start_dir, const fs::path& data_dir,
               const Program& editor) {
  std::ifstream in(*options.script, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    tavix::print_message_line("cannot read script " + options.script->u8string() + ": " +
                              std::strerror(errno));
    return STATUS_BAD_OPTION;
  }
  host::HeadlessRun run;
  run.data_dir = data_dir;
  run.start_dir = start_dir;
  run.script = text.str();
  run.mouse = options.mouse;
  bool editor_started = false;
  const Program watched_editor = [&] {
    editor_started = true;
    editor();
  };
  int status;
  if (options.choose_folder) {
    const host::StartFolders folders = host::default_start_folders(start_dir);
    status = host::run_headless(run, start_screen_then(folders, true, watched_editor));
  } else {
    status = host::run_headless(run, watched_editor);
  }
  if (status != 0 || !editor_started) return status;
  // The editor says so only on its own screen, which nobody sees here.
  const std::string missing = host::first_missing_resource(platform::files_directory());
  if (!missing.empty())
    tavix::print_message_line("the editor ended: " + platform::files_directory().u8string() +
                              " holds no " + missing);
  return status;
}

// The program with the end signals noted while it runs: only then does something poll for them.
Program watching_end_signals(Program program) {
  return [program = std::move(program)] {
    host::watch_end_signals();
    program();
  };
}

int run_program(int argc, char** argv) {
  const host::ParsedOptions parsed = host::parse_options(platform::program_arguments(argc, argv));
  if (parsed.error) {
    tavix::print_message_line(*parsed.error);
    if (parsed.show_usage) std::cerr << host::usage_text(host::window_available());
    return STATUS_BAD_OPTION;
  }
  const host::Options& options = parsed.options;
  if (options.help) {
    std::cout << host::usage_text(host::window_available());
    return 0;
  }
  if (options.version) {
    std::cout << platform::version_line("tavix-edit");
    return 0;
  }
  const fs::path start_dir = fs::current_path();
  std::optional<host::StartLevel> start_level;
  if (options.level_file) {
    const host::LevelArgument checked =
        host::check_level_argument(*options.level_file, options.dir);
    if (!checked.start) {
      refuse_level_file(checked.refusal, options);
      return STATUS_BAD_OPTION;
    }
    start_level = checked.start;
  }
  // From here an end signal writes the recovery copy before it ends the run; not earlier, where
  // nothing polls (a folder chooser of the system's) and a noted signal would wait in vain.
  const Program editor = watching_end_signals(editor_program(start_level));
  std::optional<fs::path> data_dir = start_level ? start_level->folder : options.dir;
  if (options.headless) return run_script(options, start_dir, data_dir.value_or(start_dir), editor);
  if (!host::window_available()) {
    std::cerr << "tavix-edit: this build has no window; use --headless --script FILE\n";
    return STATUS_BAD_OPTION;
  }
  host::WindowRun run;
  run.scale = options.scale;
  run.mouse = options.mouse;
  platform::machine_reset();
  if (data_dir) {
    platform::files_set_directory(*data_dir);
    return host::run_window(run, editor);
  }
  // Started from a menu or a file manager: find or ask for the game's folder.
  const host::StartFolders folders = host::default_start_folders(start_dir);
  const bool ask_again = options.choose_folder || host::start_keys_ask_again();
  const host::StartAnswer answer =
      host::find_start_folder(folders, *host::make_start_dialogs(), ask_again);
  if (answer.folder) {
    platform::files_set_directory(*answer.folder);
    return host::run_window(run, editor);
  }
  if (answer.asked) return 0; // the user chose to quit
  bool started = false;
  const Program start_screen = start_screen_then(folders, ask_again, editor);
  const int status = host::run_window(run, [&] {
    started = true;
    start_screen();
  });
  if (started) return status;
  host::ConsoleStartDialogs console; // no window at all: the question, unanswered, on stderr
  host::find_start_folder(folders, console, ask_again);
  return STATUS_NO_WINDOW;
}

} // namespace

int main(int argc, char** argv) {
  const host::MessageOutlet messages;
  const host::SystemOutsideInstalled outside; // the test command, its setting
  return run_program(argc, argv);
}
