#include "host/start_dialogs_console.h"

#include "editor/base/message_line.h"

namespace host {

StartChoice ConsoleStartDialogs::ask(const std::string& message, bool, bool) {
  tell(message);
  return StartChoice::QUIT;
}

bool ConsoleStartDialogs::tell(const std::string& message) {
  tavix::print_message_line(message);
  return false; // stderr is no box anybody is sure to see
}

} // namespace host
