/*
 * Turns JSON text into a tree of Json values by recursive descent, for tests that inspect a dump.
 * One position moves forward through the text, and nested arrays and objects are read by the same
 * function calling itself. A syntax error throws from wherever it is found, and parse_json() turns
 * that into an empty result. Lookups on the finished tree report a missing key with a different
 * exception, which reaches the caller.
 */
#include "json_reader.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace tavix::test_support {
namespace {

// Holds a reference to the text, which must outlive the reader.
class Reader {
public:
  explicit Reader(const std::string& text) : text_(text) {}

  // Anything but white space after the value is an error, so "1 2" fails at position 2.
  Json document() {
    Json value = read_value();
    skip_space();
    if (at_ != text_.size()) fail();
    return value;
  }

private:
  [[noreturn]] void fail() { throw std::runtime_error("bad JSON at " + std::to_string(at_)); }

  void skip_space() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }

  // Consumes the white space but not the character returned, so at_ then points straight at it.
  // End of text is an error.
  char peek() {
    skip_space();
    if (at_ >= text_.size()) fail();
    return text_[at_];
  }

  void expect(char c) {
    if (peek() != c) fail();
    ++at_;
  }

  void expect_word(const std::string& word) {
    if (text_.compare(at_, word.size(), word) != 0) fail();
    at_ += word.size();
  }

  Json read_value() {
    Json value;
    const char c = peek();
    if (c == '{') {
      value.type = Json::Type::Object;
      ++at_;
      if (peek() == '}') return ++at_, value;
      // The condition steps over the comma, so another key must follow: {"a":1,} fails at the
      // closing brace.
      do {
        std::string key = read_string();
        expect(':');
        value.object.emplace_back(std::move(key), read_value());
      } while (peek() == ',' && ++at_);
      expect('}');
    } else if (c == '[') {
      value.type = Json::Type::Array;
      ++at_;
      if (peek() == ']') return ++at_, value;
      do value.array.push_back(read_value());
      while (peek() == ',' && ++at_);
      expect(']');
    } else if (c == '"') {
      value.type = Json::Type::String;
      value.string = read_string();
    } else if (c == 't' || c == 'f') {
      value.type = Json::Type::Bool;
      value.boolean = c == 't';
      expect_word(c == 't' ? "true" : "false");
    } else if (c == 'n') {
      expect_word("null");
    } else {
      value.type = Json::Type::Number;
      const char* start = text_.c_str() + at_;
      char* end = nullptr;
      value.number = std::strtod(start, &end);
      // No characters converted means that no known kind of value starts here, as with the bracket
      // in [1,].
      if (end == start) fail();
      at_ += static_cast<size_t>(end - start);
    }
    return value;
  }

  std::string read_string() {
    expect('"');
    std::string out;
    while (true) {
      if (at_ >= text_.size()) fail();
      const char c = text_[at_++];
      if (c == '"') return out;
      // Raw control characters must be escaped. The cast keeps bytes from 0x80 up from counting as
      // negative and being refused.
      if (static_cast<unsigned char>(c) < 0x20) fail();
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= text_.size()) fail();
      const char e = text_[at_++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          out += e;
          break;
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case 'r':
          out += '\r';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'u': {
          if (at_ + 4 > text_.size()) fail();
          const long code = std::strtol(text_.substr(at_, 4).c_str(), nullptr, 16);
          at_ += 4;
          if (code > 0xFF) fail(); // the dump only escapes single bytes
          out += static_cast<char>(code);
          break;
        }
        default:
          fail();
      }
    }
  }

  const std::string& text_;
  size_t at_ = 0;
};

} // namespace

// Returns a reference into this value, the first match if a key is repeated. A value that is not
// an object has no entries and so throws as well.
const Json& Json::at(const std::string& key) const {
  for (const auto& [name, value] : object)
    if (name == key) return value;
  throw std::out_of_range("no key " + key);
}

std::vector<std::string> Json::keys() const {
  std::vector<std::string> names;
  for (const auto& entry : object) names.push_back(entry.first);
  return names;
}

std::optional<Json> parse_json(const std::string& text) {
  try {
    return Reader(text).document();
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

} // namespace tavix::test_support
