#pragma once
// One line of a list as long as a level's 21,845 actors (the text form's, the diff's, the
// check's), put together in place and added to its text in one copy.
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace leveltools {

// The pieces go into a buffer of the line's own, then onto `out` when the line ends (or its
// room is full): no string of their own and no copy onto the text for each piece.
class ListLine {
public:
  explicit ListLine(std::string& out) : out_(out) {}
  ~ListLine() { end(); }
  ListLine(const ListLine&) = delete;
  ListLine& operator=(const ListLine&) = delete;

  ListLine& text(std::string_view text) {
    if (text.size() > ROOM - length_) {
      end();
      if (text.size() > ROOM) {
        out_ += text;
        return *this;
      }
    }
    copy(line_ + length_, text.data(), text.size());
    length_ += text.size();
    return *this;
  }
  ListLine& character(char c) {
    if (length_ == ROOM) end();
    line_[length_++] = c;
    return *this;
  }
  ListLine& number(long long number) {
    if (ROOM - length_ < DIGITS) end();
    length_ = size_t(std::to_chars(line_ + length_, line_ + length_ + DIGITS, number).ptr - line_);
    return *this;
  }
  // The number with the actor table's own name: "32 star"; "9 unknown type" without a row.
  ListLine& actor_type_label(int type);
  // "(10,8)", or with `between` in place of the comma ("(10, 8)" as the check writes it).
  ListLine& cell_position(int x, int y, std::string_view between = ",") {
    return character('(').number(x).text(between).number(y).character(')');
  }
  // Adds what the line holds to `out`; the line can go on after it.
  void end() {
    out_.append(line_, length_);
    length_ = 0;
  }

private:
  static constexpr size_t ROOM = 160;  // the longest line of the lists (a retyped actor's) fits
  static constexpr size_t DIGITS = 20; // "-9223372036854775808"

  // Pieces of up to 64 bytes (all but the longest actor names) copied in 8-byte steps, the
  // last overlapping the one before, which the compiler keeps in line: a library copy is a
  // call, and a checked one under the address sanitizer, for a handful of bytes.
  static void copy(char* to, const char* from, size_t length) {
    const auto step = [&](size_t at, size_t bytes) { std::memcpy(to + at, from + at, bytes); };
    if (length > 64) {
      std::memcpy(to, from, length);
    } else if (length >= 8) {
      const size_t whole = (length - 1) / 8; // steps before the last
      if (whole > 6) step(48, 8);
      if (whole > 5) step(40, 8);
      if (whole > 4) step(32, 8);
      if (whole > 3) step(24, 8);
      if (whole > 2) step(16, 8);
      if (whole > 1) step(8, 8);
      if (whole > 0) step(0, 8);
      step(length - 8, 8);
    } else if (length >= 4) {
      step(0, 4);
      step(length - 4, 4);
    } else if (length > 0) {
      to[0] = from[0];
      to[length / 2] = from[length / 2];
      to[length - 1] = from[length - 1];
    }
  }

  std::string& out_;
  char line_[ROOM];
  size_t length_ = 0;
};

} // namespace leveltools
