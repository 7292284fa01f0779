#pragma once
// Replies typed on the screen: text prompts and numeric prompts that repeat until the
// reply is a whole number in range.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavix {

// Prints PROMPT at the text cursor and reads a line (with "? " first when QUESTIONMARK).
// The reply comes back without the blanks around it.
std::string TEXTPROMPT(std::string_view PROMPT, bool QUESTIONMARK);

// TRUE when a yes/no reply is "y" or "Y".
bool YESREPLY(const std::string& REPLY);

// A reply that is a whole number 0..255: optional blanks around, digits only. Empty text,
// signs, fractions and anything larger give nothing, so no reply wraps into a byte.
std::optional<uint8_t> WHOLENUMBERREPLY(const std::string& REPLY);

// Repeats SHOWPROMPT and a line input until the reply is a whole number LOWEST..HIGHEST.
// A rejected reply is blanked on the screen before the prompt is shown again, so the
// echo of the next reply is not mixed with the old one.
uint8_t NUMBERPROMPT(const std::function<void()>& SHOWPROMPT, int LOWEST, int HIGHEST,
                     bool QUESTIONMARK, bool STAYONROW = false);

} // namespace tavix
