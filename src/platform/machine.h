#pragma once
// The emulated machine as a whole: the host that feeds it input, and the end of the program.
#include <cstdint>
#include <functional>

namespace platform {

enum class PollSource { KEYBOARD_READ, LINE_INPUT_READ, WAIT_KEY_READ, MOUSE_QUERY };

// A front-end. Every poll of the platform calls poll() first, so the host can deliver
// the next input (or end the run) before the platform answers.
class Host {
public:
  virtual ~Host() = default;
  virtual void poll(PollSource source) = 0;
};

void set_host(Host* host); // nullptr: polls deliver nothing
Host* current_host();
void poll(PollSource source);

// Ending the program is an exception the host's entry catches.
struct ProgramEnd {
  int status = 0;
};
[[noreturn]] void end_program(int status = 0);

// Runs the program with `host` installed and gives the status it ended with (0 when it
// returned). The host is removed again however the program ends.
int run_with_host(Host& host, const std::function<void()>& program);

// The status a run ends with when it waits for input that can never come: a wait for a key
// (or a line) with no host installed and nothing in the keyboard buffer. Hanging for ever
// would be the only alternative.
constexpr int END_STATUS_NO_INPUT = 3;
// Ends the program with END_STATUS_NO_INPUT when no host is installed.
void end_program_if_input_impossible();

// Back to power-on: VGA in mode 12h and cleared, text cursor home, keyboard empty,
// mouse reset and present, files closed, no handed file waiting. The host and the directory
// are kept.
void machine_reset();

} // namespace platform
