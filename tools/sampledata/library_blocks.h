#pragma once
// Ready-made map blocks (platform, tree, house, ...) drawn as rows of letters, and the
// block library file that holds them side by side.
#include <string>
#include <vector>

#include "sampledata/picture.h"

namespace sampledata {

constexpr int LIBRARY_COLUMNS = 80;

struct Block {
  std::string name;
  std::vector<std::string> rows; // one letter per cell, see block_cell_value
};

const std::vector<Block>& library_blocks();

// The map cell value of a block letter ('.' is the empty tile).
uint16_t block_cell_value(char letter);

// "LIBRARY.TVX": rows of 80 cells, 160 bytes each, the blocks standing on one base line
// one column apart, followed by one empty row.
Bytes library_file();

} // namespace sampledata
