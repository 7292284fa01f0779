#include "graphics/openfile.h"

#include <iostream>
#include <set>
#include <utility>

#include "platform/file_lookup.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/printable_text.h"
#include "platform/screen.h"

namespace tavix {

void report_if_ambiguous(const std::string& FILENAME) {
  static std::set<std::pair<std::string, std::string>> reported;
  if (!platform::file_name_is_plain(FILENAME)) return;
  const platform::FoundName found = platform::find_name(platform::files_directory(), FILENAME);
  if (found.usable() || !reported.emplace(platform::files_directory().u8string(), FILENAME).second)
    return;
  std::cerr << "tavix-edit: "
            << platform::printable_text(FILENAME + ": several files in " +
                                        platform::files_directory().u8string() +
                                        " match it and none exactly (" +
                                        platform::candidates_text(found) + "): rename all but one")
            << "\n";
}

bool open_existing_file(const std::string& FILENAME) {
  if (platform::file_open_existing(FILENAME) && platform::file_length() > 0) return true;
  platform::file_close_all();
  report_if_ambiguous(FILENAME);
  // An empty file counts as missing and goes. Nothing else under the name (a directory, FIFO,
  // socket, device, a link to anything) is ours to delete: it is left as it is.
  if (platform::file_is_empty_regular(FILENAME)) platform::file_delete(FILENAME);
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
