#pragma once
#include <cstdint>
#include <string>

namespace tavix {

// File name of level `level` of episode `episode`: the bonus table first, else A1.mni ... C12.mni.
std::string level_file_name(uint8_t episode, uint8_t level);

} // namespace tavix
