#pragma once
// How the level tool puts files in place: never a half-written file under the real name.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace leveltools {

// Replaces the file as a whole, as the editor saves a level (links kept, never half
// written). Throws ToolError naming the file when it cannot be written.
void save_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
// The same, but leaves a file that already holds exactly these bytes untouched.
void save_file_if_changed(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

} // namespace leveltools
