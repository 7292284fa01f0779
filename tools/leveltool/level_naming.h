#pragma once
// How the level tools name what a level holds, and word counts and lists, the same way in
// every command's output.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace leveltools {

// "tile 5", "masked 3", or "value 12345" for a value that names no tile.
std::string cell_value_name(uint16_t value);
// The number with the actor table's own name: "32 star"; "9 unknown type" without a row.
std::string actor_type_label(int type);
// The text in lower case (ASCII letters), for names the tool matches in any case.
std::string lower_case(std::string text);
// "(10,8)": a map cell as the diff and the text form write it.
std::string cell_position(int x, int y);
// "cell (10,8)", or "cells (10,8)-(13,9)" for a rectangle of more than one.
std::string cell_rectangle(int left, int top, int right, int bottom);

// "1 level", "3 levels": the count with the word for one or for many.
std::string plural(size_t count, const char* one, const char* many);
// "A1.MNI, A2.MNI": the names with a comma between each two.
std::string joined(const std::vector<std::string>& names);

} // namespace leveltools
