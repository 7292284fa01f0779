#include <windows.h>

#include <filesystem>
#include <string>

#include "host/system_outside.h"

namespace host {

namespace {

// One argument as the C runtime's command-line parser reads it back: quoted when it has
// blanks or quotes, backslashes doubled only before a quote.
std::wstring quoted_argument(const std::wstring& word) {
  if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos) return word;
  std::wstring out = L"\"";
  size_t backslashes = 0;
  for (const wchar_t character : word) {
    if (character == L'\\') {
      ++backslashes;
      continue;
    }
    out.append(character == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    out += character;
  }
  out.append(backslashes * 2, L'\\');
  out += L'"';
  return out;
}

std::wstring system_message(DWORD code) {
  wchar_t* text = nullptr;
  ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message = text ? text : L"";
  ::LocalFree(text);
  while (!message.empty() &&
         (message.back() == L'\n' || message.back() == L'\r' || message.back() == L'.'))
    message.pop_back();
  return message;
}

} // namespace

// The program found as a command prompt finds it (its folder, then PATH, ".exe" added); a
// console program gets a console of its own.
platform::ProgramStart start_detached(const std::vector<std::string>& words) {
  if (words.empty()) return {platform::ProgramStartOutcome::NotFound, {}};
  std::wstring command_line;
  for (const std::string& word : words) {
    if (!command_line.empty()) command_line += L' ';
    command_line += quoted_argument(std::filesystem::u8path(word).wstring());
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, FALSE,
                        CREATE_NEW_CONSOLE | CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &startup,
                        &process)) {
    const DWORD code = ::GetLastError();
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
      return {platform::ProgramStartOutcome::NotFound, {}};
    return {platform::ProgramStartOutcome::Failed,
            std::filesystem::path(system_message(code)).u8string()};
  }
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return {platform::ProgramStartOutcome::Started, {}};
}

} // namespace host
