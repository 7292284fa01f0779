#pragma once
// Names found as DOS finds them: a game folder copied from its disks holds TILES.MNI and
// A1.MNI, the program asks for tiles.mni and A1.mni, and both must meet whatever the system.
// Every part of the program that opens a file by its DOS name asks this one lookup.
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

enum class NameMatch {
  EXACT,      // an entry of exactly the name asked for
  OTHER_CASE, // the one entry that differs from it only in the case of its letters
  MISSING,    // no entry matches
  AMBIGUOUS,  // several entries match, none exactly: never a silent pick
};

struct FoundName {
  NameMatch match = NameMatch::MISSING;
  // The entry's own name when found; the name asked for when missing (a file made new takes
  // the program's name); empty when ambiguous.
  std::string name;
  std::vector<std::string> candidates; // AMBIGUOUS: every matching entry, sorted
  bool found() const { return match == NameMatch::EXACT || match == NameMatch::OTHER_CASE; }
  bool usable() const { return match != NameMatch::AMBIGUOUS; }
};

// Finds the plain name `name` in `folder`: the entry of exactly that name first (whatever
// kind of entry it is: the file services then apply their own rules to it), else the single
// entry equal to it but for the case of its ASCII letters. DOS names are ASCII, and so is
// every name the program asks for. On POSIX systems this reads the folder; on Windows the
// system already finds names in any case and gives the entry's own name, so both systems
// answer alike. A folder that cannot be read holds nothing.
FoundName find_name(const std::filesystem::path& folder, const std::string& name);

// `a` and `b` are equal but for the case of their ASCII letters.
bool names_match(const std::string& a, const std::string& b);

// The candidates of an ambiguous lookup for a message: "A1.MNI, a1.MNI".
std::string candidates_text(const FoundName& found);
// Why an ambiguous lookup finds no file: "several files match it and none exactly (A1.MNI,
// a1.MNI); rename all but one".
std::string ambiguity_text(const FoundName& found);

} // namespace platform
