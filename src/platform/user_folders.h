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

} // namespace platform
