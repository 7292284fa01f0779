#pragma once
// The desktop's own folder chooser, run as a separate program (zenity or kdialog on Linux).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

// The argument lists that open a folder chooser with the programs found on PATH, in order
// of preference; empty when the desktop offers none.
std::vector<std::vector<std::string>> folder_chooser_commands(const std::string& title);

// Runs the first chooser of `commands` (no shell is involved: the words are passed as they
// are) and returns the folder it printed; nothing when it was cancelled or failed.
std::optional<std::filesystem::path> run_folder_chooser(
    const std::vector<std::vector<std::string>>& commands);

} // namespace host
