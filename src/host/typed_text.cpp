/*
 * Keeps typed characters beyond ASCII in a queue and pushes one TYPED_TEXT_SCAN key for each, so a
 * reader that calls take_typed_character() once per such key gets them in typing order.
 */
#include "host/typed_text.h"

#include <deque>

#include "platform/code_page_437.h"
#include "platform/keyboard.h"

namespace host {

namespace {
bool wanted_now = false;
std::deque<std::string> waiting;
} // namespace

void typed_text_want(bool wanted) {
  wanted_now = wanted;
  // Scan keys already pushed stay in the keyboard; with the queue empty, take_typed_character()
  // answers them with "".
  if (!wanted) waiting.clear();
}

bool push_typed_character(const std::string& character) {
  if (character.size() == 1) {
    const auto byte = static_cast<unsigned char>(character[0]);
    if (byte < 0x20 || byte >= 0x7F) return false; // control keys come as key presses
    platform::keyboard_push(byte);
    return true;
  }
  if (!wanted_now || character.empty()) return false;
  waiting.push_back(character);
  platform::keyboard_push(0, TYPED_TEXT_SCAN);
  return true;
}

bool push_typed_text(const std::string& text) {
  bool any = false;
  for (size_t at = 0; at < text.size();) {
    const size_t start = at;
    platform::next_code_point(text, at);
    // The push stands before || so that it still runs once any is true.
    any = push_typed_character(text.substr(start, at - start)) || any;
  }
  return any;
}

std::string take_typed_character() {
  if (waiting.empty()) return {};
  std::string next = std::move(waiting.front());
  waiting.pop_front();
  return next;
}

} // namespace host
