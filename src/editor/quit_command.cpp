/*
 * Ends the program after a yes, unless offer_save returns false, which leaves the editor running.
 */
#include "app/prompts.h"
#include "editor/commands.h"
#include "editor/help_screens.h"
#include "editor/offer_save.h"
#include "platform/machine.h"
#include "video/text_line.h"

namespace tavix {

void quit_command() {
  CLEARTEXTLINE();
  if (!yes_reply(text_prompt("Quit Y/N", false))) {
    PRINTTEXT();
    return;
  }
  if (!offer_save()) return;
  ENDTEXT();
  platform::end_program(0);
}

} // namespace tavix
