#pragma once
// A strict little JSON reader for checking the dump's structure in tests.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavix::test_support {

struct Json {
  enum class Type { Null, Bool, Number, String, Array, Object } type = Type::Null;
  bool boolean = false;
  double number = 0;
  std::string string;
  std::vector<Json> array;
  std::vector<std::pair<std::string, Json>> object; // in the order written

  const Json& at(const std::string& key) const;
  std::vector<std::string> keys() const;
};

// nullopt when the text is not exactly one valid JSON value.
std::optional<Json> parse_json(const std::string& text);

} // namespace tavix::test_support
