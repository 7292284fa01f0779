#include "app/openfile.h"

#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/screen.h"

namespace tavix {

bool open_existing_file(const std::string& FILENAME) {
  const bool opened = platform::file_open(FILENAME);
  if (opened && platform::file_length() > 0) return true;
  platform::file_close_all();
  // Opening created an empty file (or found one): it must not be left behind. A file that
  // could not be opened is not ours to delete.
  if (opened) platform::file_delete(FILENAME);
  return false;
}

void OPENFILE(const std::string& FILENAME) {
  // A file that cannot be opened at all is as missing as one that is empty.
  if (open_existing_file(FILENAME)) return;
  platform::text_print(FILENAME);
  platform::text_tab();
  platform::text_print(" not found");
  platform::text_newline();
  platform::text_newline();
  platform::text_print_line("press any key to end");
  platform::keyboard_wait_key();
  platform::end_program(0);
}

} // namespace tavix
