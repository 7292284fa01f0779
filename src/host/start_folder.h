#pragma once
// Where a window start finds the game's files when the command line names no folder: the
// start directory, the folder chosen last time, a folder the user chooses now, or a writable
// copy of the sample levels. The headless host never asks; --dir always wins.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace host {

// True when `folder` holds every resource file the editor reads at start, each found in any
// letter case (as the editor's file services find it) and not empty.
bool is_game_folder(const std::filesystem::path& folder);
// The first resource file `folder` lacks ("tiles.mni", ...), empty when none is missing. A
// name that several files match and none exactly is lacking: the editor would refuse it.
std::string first_missing_resource(const std::filesystem::path& folder);
// Why `folder` is no game folder, after its path: "/x does not exist", "/x holds no
// tiles.mni", "/x holds several files that could be tiles.mni (TILES.MNI, Tiles.mni)";
// empty for a game folder.
std::string game_folder_problem(const std::filesystem::path& folder);
// True when `name` is, in any letter case, the name of a resource file the editor reads.
bool is_resource_file_name(const std::string& name);

// CANNOT_ASK: the dialogs could not show the question (no message box, no folder chooser).
enum class StartChoice { CHOOSE_FOLDER, SAMPLE_LEVELS, QUIT, CANNOT_ASK };

// What a window host shows before the editor starts; each system has its own.
class StartDialogs {
public:
  virtual ~StartDialogs() = default;
  // Whether choose_folder can show a folder chooser at all.
  virtual bool can_choose_folder() = 0;
  // Explains `message` and asks what to open. Only offers the choices that are possible;
  // CANNOT_ASK when the question cannot be shown at all.
  virtual StartChoice ask(const std::string& message, bool offer_folder, bool offer_samples) = 0;
  // The folder the user picked; nothing when cancelled.
  virtual std::optional<std::filesystem::path> choose_folder() = 0;
  // A message with only an OK button; false when it could not be shown (it is then on stderr).
  virtual bool tell(const std::string& message) = 0;
};

// The dialogs of this build's window host.
std::unique_ptr<StartDialogs> make_start_dialogs();
// True when the user asked at start to choose the folder again (Shift held on Windows).
bool start_keys_ask_again();

struct StartFolders {
  std::filesystem::path start_dir;         // where the program was started
  std::filesystem::path remembered_file;   // holds the game folder chosen last time
  std::filesystem::path installed_samples; // the sample data shipped with the program
  std::filesystem::path user_samples;      // the user's writable copy of it
};

// The per-user places of this system (XDG on Linux, %APPDATA%/%LOCALAPPDATA% on Windows) and
// the installed sample data beside the program.
StartFolders default_start_folders(const std::filesystem::path& start_dir);

struct StartAnswer {
  std::optional<std::filesystem::path> folder; // nothing: quit, or nobody could be asked
  bool asked = true;                           // false: the dialogs could not show the question
};

// The folder to run the editor in: the start directory or the folder chosen last time when
// they hold the game's files (unless `ask_again`), else what the user chooses now. A chosen
// folder and the sample levels are both remembered for the next start.
StartAnswer find_start_folder(const StartFolders& folders, StartDialogs& dialogs,
                              bool ask_again = false);

// Copies the files of `from` that `to` lacks (never replacing the user's edits); false with
// nothing half-written when a copy fails.
bool copy_missing_files(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace host
