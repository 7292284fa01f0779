/*
 * Turns typed replies into trimmed text, a yes/no answer or a byte. NUMBERPROMPT reads a line and
 * hands it to WHOLENUMBERREPLY, which trims it before reading digits, and loops until the value
 * fits.
 */
#include "editor/prompts.h"

#include "editor/upper_case.h"
#include "platform/screen.h"

namespace tavix {

namespace {

std::string WITHOUTBLANKS(const std::string& TEXT) {
  const size_t FIRST = TEXT.find_first_not_of(' ');
  // Empty or all-blank text ends here; substr with npos as its start would throw.
  if (FIRST == std::string::npos) return {};
  const size_t LAST = TEXT.find_last_not_of(' ');
  return TEXT.substr(FIRST, LAST - FIRST + 1);
}

} // namespace

std::string TEXTPROMPT(std::string_view PROMPT, bool QUESTIONMARK) {
  platform::text_print(PROMPT);
  return WITHOUTBLANKS(platform::text_input(QUESTIONMARK));
}

bool YESREPLY(const std::string& REPLY) { return UPPERCASE(REPLY) == "Y"; }

std::optional<uint8_t> WHOLENUMBERREPLY(const std::string& REPLY) {
  const std::string DIGITS = WITHOUTBLANKS(REPLY);
  if (DIGITS.empty()) return std::nullopt;
  int VALUE = 0;
  for (char CHARACTER : DIGITS) {
    if (CHARACTER < '0' || CHARACTER > '9') return std::nullopt;
    VALUE = VALUE * 10 + (CHARACTER - '0');
    // Tested after each digit, so VALUE never passes 2559 and a long reply cannot overflow the
    // int: "256" is refused at its third digit.
    if (VALUE > 255) return std::nullopt;
  }
  return static_cast<uint8_t>(VALUE);
}

uint8_t NUMBERPROMPT(const std::function<void()>& SHOWPROMPT, int LOWEST, int HIGHEST,
                     bool QUESTIONMARK, bool STAYONROW) {
  for (;;) {
    SHOWPROMPT();
    const int ECHOROW = platform::text_row();
    const int ECHOCOLUMN = platform::text_column();
    const std::string REPLY = platform::text_input(QUESTIONMARK, STAYONROW);
    const std::optional<uint8_t> VALUE = WHOLENUMBERREPLY(REPLY);
    // A range with no value in 0..255 would never let the loop end.
    if (VALUE && *VALUE >= LOWEST && *VALUE <= HIGHEST) return *VALUE;
    platform::text_locate(ECHOROW, ECHOCOLUMN);
    // The mark takes two columns before the reply, so "300" typed after it needs five blanks.
    platform::text_print(std::string(REPLY.size() + (QUESTIONMARK ? 2 : 0), ' '));
  }
}

} // namespace tavix
