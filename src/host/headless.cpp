#include "host/headless.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <iostream>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "editor/base/message_line.h"
#include "editor/shell/editor_start.h"
#include "host/dropped_file.h"
#include "host/screenshot.h"
#include "host/script.h"
#include "host/state_dump.h"
#include "host/typed_text.h"
#include "host/unsaved_work.h"
#include "output/png_writer.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse.h"

namespace host {
namespace {

constexpr int STATUS_BAD_SCRIPT = 2;
constexpr int STATUS_SCRIPT_RAN_OUT = 3;
// Once the script is used up, a loop that reads only the mouse (a drag waiting for the
// button to come up) would never reach a keyboard read; end it after this many polls.
constexpr long IDLE_POLL_LIMIT = 1000000;
// The longest sleep of a pause step between two polls.
constexpr std::chrono::milliseconds PAUSE_SLICE{10};

bool is_keyboard_read(platform::PollSource source) {
  return source != platform::PollSource::MOUSE_QUERY;
}

// Steps happen on a timeline of polls: each poll first lets the next step happen (the
// instantaneous screenshot and dump steps together with the step after them), then the
// platform answers.
class HeadlessHost : public platform::Host {
public:
  HeadlessHost(const std::vector<ScriptStep>& steps, std::filesystem::path start_dir)
      : steps_(steps), start_dir_(std::move(start_dir)) {}

  void poll(platform::PollSource source) override {
    unsaved_work_poll();
    bool step_took_time = false;
    while (next_ < steps_.size() && !step_took_time) step_took_time = run_step(steps_[next_]);
    if (step_took_time || next_ < steps_.size()) return;
    if (is_keyboard_read(source) && platform::keyboard_pending() == 0)
      throw platform::ProgramEnd{STATUS_SCRIPT_RAN_OUT};
    if (++polls_after_script_ > IDLE_POLL_LIMIT) throw platform::ProgramEnd{STATUS_SCRIPT_RAN_OUT};
  }

private:
  // Runs (part of) the current step; true when it used up this poll.
  bool run_step(const ScriptStep& step) {
    switch (step.kind) {
      case StepKind::KEYS:
        for (size_t k = 0, typed = 0; k < step.keys.size(); ++k) {
          const ScriptKey& key = step.keys[k];
          if (key.character == 0 && key.scan_code == TYPED_TEXT_SCAN && typed < step.typed.size())
            push_typed_character(step.typed[typed++]);
          else
            platform::keyboard_push(key.character, key.scan_code);
        }
        ++next_;
        return true;
      case StepKind::MOUSE:
        platform::mouse_host_move(step.x, step.y);
        platform::mouse_host_buttons(step.buttons);
        ++next_;
        return true;
      case StepKind::WAIT:
        if (waited_ >= step.polls) { // wait 0 takes no time
          waited_ = 0;
          ++next_;
          return false;
        }
        if (++waited_ == step.polls) {
          waited_ = 0;
          ++next_;
        }
        return true;
      case StepKind::PAUSE: {
        // Real time, in short sleeps: the polls between them keep the recovery copy and take
        // an end signal as a window's idle waits do.
        const auto now = std::chrono::steady_clock::now();
        if (!pause_end_) pause_end_ = now + std::chrono::milliseconds(step.polls);
        if (now >= *pause_end_ || (!step.file.empty() && until_file_exists(step.file))) {
          pause_end_.reset();
          ++next_;
          return false;
        }
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(*pause_end_ - now, PAUSE_SLICE));
        return true;
      }
      case StepKind::SCREENSHOT:
        write_output(step, screenshot_png(step.screenshot));
        ++next_;
        return false;
      case StepKind::DROP:
        hand_dropped_file(start_dir_ / std::filesystem::u8path(step.file));
        ++next_;
        return true;
      case StepKind::DUMP: {
        const std::string json = state_dump_json() + "\n";
        write_output(step, std::vector<uint8_t>(json.begin(), json.end()));
        ++next_;
        return false;
      }
    }
    return false;
  }

  void write_output(const ScriptStep& step, const std::vector<uint8_t>& bytes) const {
    const std::filesystem::path path =
        start_dir_ / std::filesystem::u8path(step.file); // an absolute file stays as it is
    std::string reason;
    if (write_file_replacing(path, bytes, &reason)) return;
    tavix::print_message_line("script line " + std::to_string(step.line_number) +
                              ": cannot write " + path.u8string() + ": " + reason);
    throw platform::ProgramEnd{STATUS_BAD_SCRIPT};
  }

  const std::vector<ScriptStep>& steps_;
  const std::filesystem::path start_dir_;
  size_t next_ = 0;
  long waited_ = 0;
  long polls_after_script_ = 0;
  std::optional<std::chrono::steady_clock::time_point> pause_end_;

  bool until_file_exists(const std::string& file) const {
    std::error_code error; // a folder that cannot be read: the pause runs its full time
    return std::filesystem::exists(start_dir_ / std::filesystem::u8path(file), error);
  }
};

} // namespace

int run_headless(const HeadlessRun& run) {
  return run_headless(run, [] { tavix::tavix_main(); });
}

int run_headless(const HeadlessRun& run, const std::function<void()>& program) {
  const ParsedScript script = parse_script(run.script);
  if (script.error) {
    tavix::print_message_line(script.error->message());
    return STATUS_BAD_SCRIPT;
  }
  HeadlessHost headless(script.steps, run.start_dir);
  platform::files_set_directory(run.data_dir.empty() ? std::filesystem::current_path()
                                                     : run.data_dir);
  platform::machine_reset();
  platform::mouse_set_present(run.mouse);
  // The next run, or the test that made this one, finds no file left open.
  struct FilesClosed {
    ~FilesClosed() { platform::file_close_all(); }
  } closed;
  return run_keeping_unsaved_work(headless, program);
}

} // namespace host
