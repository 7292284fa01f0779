// The windowed Windows build has no standard streams unless its starter gave it some.
#include "host/message_outlet.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace host {

struct MessageOutlet::Kept {
  std::ostringstream text;
  std::streambuf* out = nullptr;
  std::streambuf* err = nullptr;
};

namespace {
bool has_stream(DWORD which) {
  const HANDLE handle = ::GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}
} // namespace

MessageOutlet::MessageOutlet() {
  ::SetConsoleOutputCP(CP_UTF8); // the program's text is UTF-8, names of files included
  if (has_stream(STD_ERROR_HANDLE) || has_stream(STD_OUTPUT_HANDLE))
    return; // a console or redirection
  if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
    // The console keeps its prompt: what the program writes appears after it.
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
    return;
  }
  kept_ = std::make_unique<Kept>();
  kept_->out = std::cout.rdbuf(kept_->text.rdbuf());
  kept_->err = std::cerr.rdbuf(kept_->text.rdbuf());
}

MessageOutlet::~MessageOutlet() {
  if (!kept_) return;
  std::cout.rdbuf(kept_->out);
  std::cerr.rdbuf(kept_->err);
  const std::string text = kept_->text.str();
  if (text.empty()) return;
  const std::wstring wide = std::filesystem::u8path(text).wstring();
  ::MessageBoxW(nullptr, wide.c_str(), L"Tavix Edit", MB_OK | MB_ICONINFORMATION);
}

} // namespace host
