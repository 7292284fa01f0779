// The start dialogs of the SDL window host: SDL's message boxes, and the desktop's folder
// chooser. Without a chooser, or when the box cannot be shown (an X server without its
// fonts), the question is left to the editor's own screen.
#include <vector>

#include <SDL.h>

#include "editor/base/message_line.h"
#include "host/folder_chooser.h"
#include "host/start_folder.h"
#include "host/text_wrap.h"
#include "host/video_driver.h"
#include "platform/printable_text.h"

namespace host {
namespace {

constexpr const char* DIALOG_TITLE = "Tavix Edit";
// SDL's own box on X does not break lines: a long message would run off the screen.
constexpr size_t BOX_LINE_WIDTH = 64;

// A folder's name may hold a newline: the box breaks lines only where the wrapping does.
std::string box_text(const std::string& message) {
  std::string text;
  for (const std::string& line : wrap_text(platform::printable_text(message), BOX_LINE_WIDTH))
    text += (text.empty() ? "" : "\n") + line;
  return text;
}

// A box needs a display: without one SDL would show it to nobody, through a driver that
// draws into memory or a helper program that cannot start, and answer as if Quit was pressed.
bool display_at_hand() {
  if (!display_may_exist() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool shown =
      driver_shows_window(driver == nullptr ? "" : driver, SDL_getenv("SDL_VIDEODRIVER"));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return shown;
}

class SdlStartDialogs : public StartDialogs {
public:
  bool can_choose_folder() override { return chooser_; }

  StartChoice ask(const std::string& message, bool offer_folder, bool offer_samples) override {
    if (!chooser_ || !display_at_hand()) return StartChoice::CANNOT_ASK;
    std::vector<SDL_MessageBoxButtonData> buttons;
    if (offer_folder)
      buttons.push_back({SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT,
                         static_cast<int>(StartChoice::CHOOSE_FOLDER), "Choose game folder..."});
    if (offer_samples)
      buttons.push_back(
          {offer_folder ? 0u : static_cast<Uint32>(SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT),
           static_cast<int>(StartChoice::SAMPLE_LEVELS), "Open sample levels"});
    buttons.push_back(
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(StartChoice::QUIT), "Quit"});
    const std::string text = box_text(message);
    const SDL_MessageBoxData box{
        SDL_MESSAGEBOX_INFORMATION,       nullptr,        DIALOG_TITLE, text.c_str(),
        static_cast<int>(buttons.size()), buttons.data(), nullptr};
    int pressed = static_cast<int>(StartChoice::QUIT);
    if (SDL_ShowMessageBox(&box, &pressed) != 0) return StartChoice::CANNOT_ASK;
    return pressed < 0 ? StartChoice::QUIT : static_cast<StartChoice>(pressed);
  }

  std::optional<std::filesystem::path> choose_folder() override {
    return run_folder_chooser(folder_chooser_commands("Choose the game's folder"));
  }

  bool tell(const std::string& message) override {
    if (display_at_hand() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, DIALOG_TITLE,
                                                      box_text(message).c_str(), nullptr) == 0)
      return true;
    tavix::print_message_line(message);
    return false;
  }

private:
  const bool chooser_ = !folder_chooser_commands(DIALOG_TITLE).empty();
};

} // namespace

std::unique_ptr<StartDialogs> make_start_dialogs() { return std::make_unique<SdlStartDialogs>(); }
bool start_keys_ask_again() { return false; } // a menu action or --choose-folder instead

} // namespace host
