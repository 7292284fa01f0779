#include "host/start_dialogs_console.h"

#include <iostream>

namespace host {

StartChoice ConsoleStartDialogs::ask(const std::string& message, bool, bool) {
  tell(message);
  return StartChoice::QUIT;
}

bool ConsoleStartDialogs::tell(const std::string& message) {
  std::cerr << "tavix-edit: " << message << "\n";
  return false; // stderr is no box anybody is sure to see
}

} // namespace host
