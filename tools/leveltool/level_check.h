#pragma once
// Whether a level file is sound before the game loads it: one line per problem.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "leveltool/level_source.h"

namespace leveltools {

// How many problems the check's text form shows of each level (--json shows every one).
constexpr size_t SHOWN_PROBLEMS = 20;

// The problems found, one line each, kept end to end in one text: a level whose thousands of
// actors all share one cell has a line for each, and they cost one block of memory, not one
// each. Problems counted without a line (see check_level) are in total() alone.
class ProblemLines {
public:
  bool empty() const { return total() == 0; }
  size_t total() const { return ends_.size() + unwritten_; }
  // The lines written, in the order the problems were found.
  size_t size() const { return ends_.size(); }
  std::string_view operator[](size_t i) const {
    const size_t start = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_).substr(start, ends_[i] - start);
  }

  // The line being written, appended to in place; end_line() closes it.
  std::string& line() { return text_; }
  void end_line() { ends_.push_back(text_.size()); }
  void add(std::string_view line) {
    text_ += line;
    end_line();
  }
  void count_unwritten() { ++unwritten_; }
  void reserve(size_t lines, size_t characters) {
    ends_.reserve(lines);
    text_.reserve(characters);
  }

private:
  std::string text_;
  std::vector<size_t> ends_;
  size_t unwritten_ = 0;
};

constexpr size_t EVERY_LINE = SIZE_MAX;

// Needs the actor table (tavix::READACTORS). Empty when the level is sound. Of each kind of
// actor problem (unknown type, outside the map, sharing a cell) only the first
// `lines_per_kind` get a line, the rest are counted: with SHOWN_PROBLEMS, the first
// SHOWN_PROBLEMS lines are those of every problem all the same.
ProblemLines check_level(const LevelSource& source, size_t lines_per_kind = EVERY_LINE);

} // namespace leveltools
