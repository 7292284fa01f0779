#pragma once
// The per-user and installed places of this system.
#include <filesystem>
#include <optional>
#include <string>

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

// A setting file in user_config_dir(): its text without the line end, nothing when it is
// missing or empty; and the whole file replaced at once (its folder made first), so a crash
// never leaves half a setting.
std::optional<std::string> read_setting(const std::filesystem::path& file);
void write_setting(const std::filesystem::path& file, const std::string& text);

} // namespace host
