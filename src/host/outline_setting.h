#pragma once
// Whether the brush's outline shows ("V"), remembered beside the game-folder setting: a
// window host takes the choice of last time once the editor has started and writes the
// choice again whenever the user changes it.
#include <filesystem>

namespace host {

class OutlineSetting {
public:
  // file: the setting's file; user_config_dir() / "brush-outline" for a window host.
  explicit OutlineSetting(std::filesystem::path file);
  // Called at each poll. Before the editor has set up its state nothing happens (the start
  // question runs before it); then the remembered choice is applied once, and each later
  // change of the editor's choice is written.
  void follow();

private:
  std::filesystem::path file_;
  bool shown_ = true; // the choice as the file has it
  bool applied_ = false;
};

// The file a window host keeps the choice in.
std::filesystem::path outline_setting_file();

} // namespace host
