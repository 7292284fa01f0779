#pragma once
// The guide's picture scripts: every SCRIPTS/*.script is a headless script run on a fresh
// copy of the sample data, with its screenshot files relative to an output folder.
#include <filesystem>
#include <string>
#include <vector>

namespace docpictures {

// The scripts in the folder, in name order.
std::vector<std::filesystem::path> doc_scripts(const std::filesystem::path& scripts);

// Runs each script with `output` as the folder its relative files go to and its own copy of
// the sample data in a folder under `scratch` (removed afterwards). Returns one line per
// script that failed (a bad line, a file it could not write, an unexpected end). Also renders
// the sample level A1 whole into output/images, as the level tool does.
std::vector<std::string> run_doc_scripts(const std::filesystem::path& scripts,
                                         const std::filesystem::path& output,
                                         const std::filesystem::path& scratch);

} // namespace docpictures
