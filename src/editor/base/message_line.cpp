/*
 * Sends one prefixed line to stderr; the newline is added after escaping, so it survives.
 */
#include "editor/base/message_line.h"

#include <iostream>

#include "platform/printable_text.h"

namespace tavix {

void print_message_line(const std::string& message) {
  std::cerr << "tavix-edit: " << platform::printable_text(message) << "\n";
}

} // namespace tavix
