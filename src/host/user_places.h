#pragma once
// The per-user and installed places of this system.
#include <filesystem>

namespace host {

// Settings: $XDG_CONFIG_HOME/tavix-edit (else ~/.config/tavix-edit); %APPDATA%\Tavix Edit.
std::filesystem::path user_config_dir();
// The user's files: $XDG_DATA_HOME/tavix-edit (else ~/.local/share/tavix-edit);
// %LOCALAPPDATA%\Tavix Edit.
std::filesystem::path user_data_dir();
// The running program's own file.
std::filesystem::path executable_path();
// The sample data shipped with the program: <prefix>/share/tavix-edit/sample-data beside an
// installed bin/, or sample-data/ beside the program as the Windows archive has it.
std::filesystem::path installed_sample_data();

} // namespace host
