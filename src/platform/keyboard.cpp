// The keyboard buffer: keys pile up here until the program reads them.
#include "platform/keyboard.h"

#include <deque>

#include "platform/machine.h"

namespace platform {

namespace {

struct Key {
  uint8_t character;
  uint8_t scan_code;
};

std::deque<Key> buffer;

std::string key_text(const Key& key) {
  if (key.character != 0) return std::string(1, static_cast<char>(key.character));
  return std::string{'\0', static_cast<char>(key.scan_code)}; // in one go: no append to a temporary
}

} // namespace

void keyboard_push(uint8_t character, uint8_t scan_code) {
  buffer.push_back({character, scan_code});
}
size_t keyboard_pending() { return buffer.size(); }
void keyboard_clear() { buffer.clear(); }

std::string keyboard_inkey() { return keyboard_read(PollSource::KEYBOARD_READ); }

// Polls before looking at the buffer, so a key the host pushes during the poll is returned by this
// same call.
std::string keyboard_read(PollSource source) {
  poll(source);
  if (buffer.empty()) return {};
  const Key key = buffer.front();
  buffer.pop_front();
  return key_text(key);
}

void keyboard_wait_key() {
  for (;;) {
    poll(PollSource::WAIT_KEY_READ);
    if (!buffer.empty()) break;
    end_program_if_input_impossible();
  }
  buffer.pop_front();
}

} // namespace platform
