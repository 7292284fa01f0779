#pragma once
// The start question on the editor's own screen, for when the system's message box or folder
// chooser cannot be shown: the emulated screen with the machine's font, answered by key
// (S, C, Q, Esc) or by a click on a choice, and a folder typed as a path on a text line.
// Runs on the machine, so only inside a host's program.
#include "host/start_folder.h"

namespace host {

// The text rows (from 1) of the choices on the screen ask() draws, for scripts and tests.
struct StartScreenRows {
  int samples = 0; // 0 when not offered
  int folder = 0;
  int quit = 0;
};

class ScreenStartDialogs : public StartDialogs {
public:
  bool can_choose_folder() override { return true; } // a typed path
  StartChoice ask(const std::string& message, bool offer_folder, bool offer_samples) override;
  std::optional<std::filesystem::path> choose_folder() override;
  bool tell(const std::string& message) override;

  // Where the last question's choices were drawn.
  const StartScreenRows& rows() const { return rows_; }

private:
  StartScreenRows rows_;
};

} // namespace host
