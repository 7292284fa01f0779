// The start dialogs of the SDL window host: SDL's message boxes, and the desktop's folder
// chooser.
#include <iostream>
#include <vector>

#include <SDL.h>

#include "host/folder_chooser.h"
#include "host/start_folder.h"

namespace host {
namespace {

constexpr const char* DIALOG_TITLE = "Tavix Edit";

class SdlStartDialogs : public StartDialogs {
public:
  bool can_choose_folder() override { return !folder_chooser_commands(DIALOG_TITLE).empty(); }

  StartChoice ask(const std::string& message, bool offer_folder, bool offer_samples) override {
    std::vector<SDL_MessageBoxButtonData> buttons;
    if (offer_folder)
      buttons.push_back({SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT,
                         static_cast<int>(StartChoice::CHOOSE_FOLDER), "Choose game folder..."});
    if (offer_samples)
      buttons.push_back({offer_folder ? 0u : static_cast<Uint32>(SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT),
                         static_cast<int>(StartChoice::SAMPLE_LEVELS), "Open sample levels"});
    buttons.push_back(
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(StartChoice::QUIT), "Quit"});
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, nullptr, DIALOG_TITLE,
                                 message.c_str(), static_cast<int>(buttons.size()),
                                 buttons.data(), nullptr};
    int pressed = static_cast<int>(StartChoice::QUIT);
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
      std::cerr << "tavix-edit: " << message << "\n";
      return StartChoice::QUIT;
    }
    return pressed < 0 ? StartChoice::QUIT : static_cast<StartChoice>(pressed);
  }

  std::optional<std::filesystem::path> choose_folder() override {
    return run_folder_chooser(folder_chooser_commands("Choose the game's folder"));
  }

  void tell(const std::string& message) override {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, DIALOG_TITLE, message.c_str(),
                                 nullptr) != 0)
      std::cerr << "tavix-edit: " << message << "\n";
  }
};

} // namespace

std::unique_ptr<StartDialogs> make_start_dialogs() { return std::make_unique<SdlStartDialogs>(); }

} // namespace host
