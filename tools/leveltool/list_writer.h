#pragma once
// The lines of a list as long as a level's 21,845 actors (the text form's, the diff's, the
// check's), put together in a buffer and added to their text a block at a time.
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// The pieces are a few bytes each, several for each of thousands of lines: kept in line,
// where a call would cost more than the piece (and the sanitizer builds leave them as calls).
#if defined(__GNUC__)
#define TAVIX_LIST_INLINE inline __attribute__((always_inline))
#else
#define TAVIX_LIST_INLINE inline
#endif

namespace leveltools {

// Writes onto `out` through a buffer of its own: what it holds goes onto `out` when the next
// piece would not fit, at end() and when it goes, so that no piece is a string of its own or a
// copy onto the text.
class ListWriter {
public:
  explicit ListWriter(std::string& out) : out_(out) {}
  ~ListWriter() { end(); }
  ListWriter(const ListWriter&) = delete;
  ListWriter& operator=(const ListWriter&) = delete;

  TAVIX_LIST_INLINE ListWriter& text(std::string_view text) {
    if (text.size() > ROOM - length_) {
      end();
      if (text.size() > ROOM) {
        out_ += text;
        return *this;
      }
    }
    copy(buffer_ + length_, text.data(), text.size());
    length_ += text.size();
    return *this;
  }
  TAVIX_LIST_INLINE ListWriter& character(char c) {
    if (length_ == ROOM) end();
    buffer_[length_++] = c;
    return *this;
  }
  TAVIX_LIST_INLINE ListWriter& number(long long number) {
    if (ROOM - length_ < DIGITS) end();
    char* const at = buffer_ + length_;
    length_ = size_t(std::to_chars(at, at + DIGITS, number).ptr - buffer_);
    return *this;
  }
  // The number with the actor table's own name: "32 star"; "9 unknown type" without a row.
  ListWriter& actor_type_label(int type);
  // "(10,8)", or with `between` in place of the comma ("(10, 8)" as the check writes it).
  TAVIX_LIST_INLINE ListWriter& cell_position(int x, int y, std::string_view between = ",") {
    return character('(').number(x).text(between).number(y).character(')');
  }
  // Adds what the buffer holds to `out`; writing can go on after it.
  void end() {
    out_.append(buffer_, length_);
    length_ = 0;
  }

private:
  static constexpr size_t ROOM = 1024;
  static constexpr size_t DIGITS = 20; // "-9223372036854775808"

  // Pieces of up to 64 bytes (all but the longest actor names) copied in 8-byte steps, the
  // last overlapping the one before, which the compiler keeps in line: a library copy is a
  // call, and a checked one under the address sanitizer, for a handful of bytes.
  static TAVIX_LIST_INLINE void copy(char* to, const char* from, size_t length) {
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
  char buffer_[ROOM];
  size_t length_ = 0;
};

} // namespace leveltools
