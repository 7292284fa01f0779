#pragma once
#include <cstdint>
#include <string>

namespace tavix {

// File name of level LEVEL of episode EPISODE: the bonus table first, else A1.mni ... C12.mni.
std::string level_file_name(uint8_t EPISODE, uint8_t LEVEL);

} // namespace tavix
