#pragma once
// Replies typed on the screen: text prompts and numeric prompts that repeat until the
// reply is a whole number in range.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavix {

// Prints prompt at the text cursor and reads a line (with "? " first when question_mark).
// The reply comes back without the blanks around it.
std::string text_prompt(std::string_view prompt, bool question_mark);

// TRUE when a yes/no reply is "y" or "Y".
bool yes_reply(const std::string& reply);

// A reply that is a whole number 0..255: optional blanks around, digits only. Empty text,
// signs, fractions and anything larger give nothing, so no reply wraps into a byte.
std::optional<uint8_t> whole_number_reply(const std::string& reply);

// Repeats show_prompt and a line input until the reply is a whole number lowest..highest.
// A rejected reply is blanked on the screen before the prompt is shown again, so the
// echo of the next reply is not mixed with the old one.
uint8_t number_prompt(const std::function<void()>& show_prompt, int lowest, int highest,
                      bool question_mark, bool stay_on_row = false);

} // namespace tavix
