#pragma once
// Where the program's messages go when it has no console of its own, as the windowed Windows
// build started from Explorer or a shortcut: into the console it was started from, if there
// is one, else into a message box when the program ends. A Windows console is told that the
// text is UTF-8. Elsewhere this does nothing.
#include <memory>

namespace host {

class MessageOutlet {
public:
  MessageOutlet();
  ~MessageOutlet(); // shows what was kept back
  MessageOutlet(const MessageOutlet&) = delete;
  MessageOutlet& operator=(const MessageOutlet&) = delete;

private:
  struct Kept;
  std::unique_ptr<Kept> kept_;
};

} // namespace host
