#pragma once
// What the editor asks of the system beyond the emulated machine: a program started beside
// it, a setting kept for the user, and a file the desktop handed over (dropped on the
// window). Only the hosts start programs and keep settings; they install an Outside for
// that. Without one (the web page, a test's own host) every request says it is not
// available.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class ProgramStartOutcome { Started, NotFound, Failed, NotAvailable };

struct ProgramStart {
  ProgramStartOutcome outcome = ProgramStartOutcome::NotAvailable;
  std::string reason; // for Failed: what the system said
};

class Outside {
public:
  virtual ~Outside() = default;
  // Starts words[0] with the other words as its arguments as they are, with no shell between,
  // detached: the editor goes on at once and the program may outlive it.
  virtual ProgramStart start_program(const std::vector<std::string>& words) = 0;
  // The user's setting `name`, one line (a file of the settings folder); nothing when unset.
  virtual std::optional<std::string> read_setting(const std::string& name) = 0;
  virtual bool write_setting(const std::string& name, const std::string& value) = 0;
};

void set_outside(Outside* outside); // nullptr: none
bool outside_available();
ProgramStart start_program(const std::vector<std::string>& words);
std::optional<std::string> read_setting(const std::string& name);
bool write_setting(const std::string& name, const std::string& value);

// A file the desktop handed over while the program runs. The host checks it and says why
// it cannot be opened, if it cannot; the editor takes it when its main loop comes round.
struct HandedFile {
  std::filesystem::path folder; // the folder it lies in, absolute
  std::string name;             // its name in that folder
  std::string refusal;          // not empty: one line saying why it cannot be opened
};
void hand_file(HandedFile file); // a later one replaces one not yet taken
std::optional<HandedFile> take_handed_file();
void clear_handed_file(); // machine_reset's

} // namespace platform
