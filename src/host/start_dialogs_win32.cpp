// The start dialogs of the Win32 window host: a message box for the question and the
// system's folder dialog.
#include <iostream>
#include <windows.h>
#include <shobjidl.h>

#include "host/start_folder.h"
#include "editor/base/message_line.h"
#include "platform/printable_text.h"

namespace host {
namespace {

const wchar_t* const DIALOG_TITLE = L"Tavix Edit";

std::wstring wide(const std::string& utf8) { return std::filesystem::u8path(utf8).wstring(); }

class Win32StartDialogs : public StartDialogs {
public:
  bool can_choose_folder() override { return true; }

  // A message box has at most three buttons with fixed names, so the text says what each
  // one does.
  StartChoice ask(const std::string& message, bool offer_folder, bool offer_samples) override {
    // A folder's name may hold a newline: the box breaks lines only where the text does.
    std::string text = platform::printable_text(message) + "\n\n";
    UINT buttons = MB_OKCANCEL;
    if (offer_folder && offer_samples) {
      text += "Yes: choose the game's folder.\nNo: open the sample levels.\nCancel: quit.";
      buttons = MB_YESNOCANCEL;
    } else if (offer_folder) {
      text += "OK: choose the game's folder.\nCancel: quit.";
    } else if (offer_samples) {
      text += "OK: open the sample levels.\nCancel: quit.";
    } else {
      MessageBoxW(nullptr, wide(platform::printable_text(message)).c_str(), DIALOG_TITLE,
                  MB_OK | MB_ICONINFORMATION);
      return StartChoice::QUIT;
    }
    switch (MessageBoxW(nullptr, wide(text).c_str(), DIALOG_TITLE, buttons | MB_ICONQUESTION)) {
      case IDYES:
        return StartChoice::CHOOSE_FOLDER;
      case IDNO:
        return StartChoice::SAMPLE_LEVELS;
      case IDOK:
        return offer_folder ? StartChoice::CHOOSE_FOLDER : StartChoice::SAMPLE_LEVELS;
      default:
        return StartChoice::QUIT;
    }
  }

  std::optional<std::filesystem::path> choose_folder() override {
    std::optional<std::filesystem::path> chosen;
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    IFileOpenDialog* dialog = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_PPV_ARGS(&dialog)))) {
      FILEOPENDIALOGOPTIONS options = 0;
      dialog->GetOptions(&options);
      dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
      dialog->SetTitle(L"Choose the game's folder");
      IShellItem* item = nullptr;
      if (SUCCEEDED(dialog->Show(nullptr)) && SUCCEEDED(dialog->GetResult(&item))) {
        PWSTR path = nullptr;
        if (SUCCEEDED(item->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
          chosen = std::filesystem::path(path);
          CoTaskMemFree(path);
        }
        item->Release();
      }
      dialog->Release();
    }
    if (SUCCEEDED(com)) CoUninitialize();
    return chosen;
  }

  bool tell(const std::string& message) override {
    if (MessageBoxW(nullptr, wide(platform::printable_text(message)).c_str(), DIALOG_TITLE,
                    MB_OK | MB_ICONINFORMATION) != 0)
      return true;
    tavix::print_message_line(message);
    return false;
  }
};

} // namespace

std::unique_ptr<StartDialogs> make_start_dialogs() { return std::make_unique<Win32StartDialogs>(); }

// Explorer and shortcuts have no room for an option: Shift held while the program starts
// asks for the folder again.
bool start_keys_ask_again() { return (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0; }

} // namespace host
