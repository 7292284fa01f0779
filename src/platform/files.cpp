// The part of the file services every system shares: the current directory, plain names,
// byte and word access over blocks, and the temporary names of whole-file replacement.
#include "platform/files.h"

#include <cstdio>

namespace platform {

namespace {
std::filesystem::path directory = ".";
constexpr const char* SAVE_TEMP_ENDING = ".tavix-save";
constexpr size_t SAVE_TEMP_RANDOM_DIGITS = 8;
} // namespace

void files_set_directory(const std::filesystem::path& new_directory) { directory = new_directory; }
const std::filesystem::path& files_directory() { return directory; }

bool file_name_is_plain(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

uint8_t file_read_byte() {
  uint8_t byte = 0;
  file_read_block(&byte, 1);
  return byte;
}

uint16_t file_read_word() {
  uint8_t bytes[2] = {};
  file_read_block(bytes, 2);
  return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

bool file_write_byte(uint8_t value) { return file_write_block(&value, 1); }

bool file_write_word(uint16_t value) {
  const uint8_t bytes[2] = {static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>(value >> 8)};
  return file_write_block(bytes, 2);
}

std::string save_temp_name(const std::string& file_name, uint32_t random_part) {
  char digits[SAVE_TEMP_RANDOM_DIGITS + 1];
  std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(random_part));
  return "." + file_name + "." + digits + SAVE_TEMP_ENDING;
}

bool is_save_temp_name(const std::string& candidate, const std::string& file_name) {
  const std::string prefix = "." + file_name + ".";
  const std::string ending = SAVE_TEMP_ENDING;
  if (candidate.size() != prefix.size() + SAVE_TEMP_RANDOM_DIGITS + ending.size()) return false;
  if (candidate.compare(0, prefix.size(), prefix) != 0) return false;
  if (candidate.compare(candidate.size() - ending.size(), ending.size(), ending) != 0) return false;
  for (size_t i = prefix.size(); i < prefix.size() + SAVE_TEMP_RANDOM_DIGITS; ++i) {
    const char c = candidate[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

} // namespace platform
