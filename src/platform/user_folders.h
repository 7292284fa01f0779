#pragma once
// The user's own folders, which no game folder holds: settings, kept files (backups) and state
// (recovery copies). Neither the game nor a version control of the game folder sees them.
#include <filesystem>

namespace platform {

// Settings: $XDG_CONFIG_HOME/tavix-edit (else ~/.config/tavix-edit); %APPDATA%\Tavix Edit.
std::filesystem::path user_config_folder();
// The user's files: $XDG_DATA_HOME/tavix-edit (else ~/.local/share/tavix-edit);
// %LOCALAPPDATA%\Tavix Edit.
std::filesystem::path user_data_folder();
// State that outlives a run: $XDG_STATE_HOME/tavix-edit (else ~/.local/state/tavix-edit);
// %LOCALAPPDATA%\Tavix Edit.
std::filesystem::path user_state_folder();

// Puts all three below `root` (config/, data/, state/) for the rest of the run, whatever the
// system says; an empty path gives them back to the system. For a program's throwaway runs
// (the guide's pictures), whose copies and backups are nobody's.
void user_folders_set_root(const std::filesystem::path& root);
const std::filesystem::path& user_folders_root();

} // namespace platform
