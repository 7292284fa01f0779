/*
 * Confirms the quit, offers to save, then shows the closing page and ends the program.
 */
#include "editor/base/prompts.h"
#include "editor/shell/commands.h"
#include "editor/shell/help_screens.h"
#include "editor/shell/offer_save.h"
#include "editor/video/text_line.h"
#include "platform/machine.h"

namespace tavix {

void quit_command() {
  CLEARTEXTLINE();
  if (!yes_reply(text_prompt("Quit Y/N", false))) {
    PRINTTEXT();
    return;
  }
  // On false, offer_save has already redrawn the text line.
  if (!offer_save()) return;
  ENDTEXT();
  platform::end_program(0);
}

} // namespace tavix
