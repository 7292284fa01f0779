#pragma once
// The user's test command as the words of the program to start: split like a command line,
// then the placeholders put into each word. A file name with blanks or quotes in it stays one
// word, and nothing in it is read by a shell, since none is started for the split.
#include <optional>
#include <string>
#include <vector>

namespace tavix {

// What the placeholders stand for: %f the level file, %d the game folder, %e the episode,
// %l the level number; %% is one %.
struct TestRunPlaces {
  std::string level_file;
  std::string game_folder;
  int episode = 0;
  int level = 0;
};

// Words part at blanks; '...' and "..." keep blanks and the other quote in a word, and a
// backslash is an ordinary character (Windows paths stay as typed). Nothing for an unclosed
// quote or a command with no words.
std::optional<std::vector<std::string>> split_command_words(const std::string& command);

// Each word with its placeholders replaced; an unknown %x stays as it is.
std::vector<std::string> with_places(const std::vector<std::string>& words,
                                     const TestRunPlaces& places);

} // namespace tavix
