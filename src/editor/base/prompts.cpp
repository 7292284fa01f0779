/*
 * Reads typed replies and checks them before use. number_prompt loops through the caller's prompt,
 * a line input and whole_number_reply until a value fits the limits, while text_prompt only trims
 * what was typed.
 */
#include "editor/base/prompts.h"

#include "editor/base/upper_case.h"
#include "platform/screen.h"

namespace tavix {

namespace {

std::string without_blanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

} // namespace

std::string text_prompt(std::string_view prompt, bool question_mark) {
  platform::text_print(prompt);
  return without_blanks(platform::text_input(question_mark));
}

bool yes_reply(const std::string& reply) { return upper_case(reply) == "Y"; }

std::optional<uint8_t> whole_number_reply(const std::string& reply) {
  const std::string digits = without_blanks(reply);
  if (digits.empty()) return std::nullopt;
  int value = 0;
  for (char character : digits) {
    if (character < '0' || character > '9') return std::nullopt;
    value = value * 10 + (character - '0');
    // Checked after each digit, so value never passes 2559 and a long reply cannot overflow the
    // int.
    if (value > 255) return std::nullopt;
  }
  return static_cast<uint8_t>(value);
}

uint8_t number_prompt(const std::function<void()>& show_prompt, int lowest, int highest,
                      bool question_mark, bool stay_on_row) {
  // The limits must overlap 0..255, or no reply can end this loop.
  for (;;) {
    show_prompt();
    // Taken after the prompt is shown, so a rejected reply is blanked from where its echo began.
    const int echo_row = platform::text_row();
    const int echo_column = platform::text_column();
    const std::string reply = platform::text_input(question_mark, stay_on_row);
    const std::optional<uint8_t> value = whole_number_reply(reply);
    if (value && *value >= lowest && *value <= highest) return *value;
    platform::text_locate(echo_row, echo_column);
    // The two extra blanks cover the question mark and space ahead of the reply.
    platform::text_print(std::string(reply.size() + (question_mark ? 2 : 0), ' '));
  }
}

} // namespace tavix
