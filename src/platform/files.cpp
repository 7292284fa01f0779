// The part of the file services every system shares: the current directory, plain names,
// byte and word access over blocks, whole-file replacement under a hold on end requests and
// its temporary names.
#include "platform/files.h"

#include <algorithm>
#include <cstdio>

#include "platform/file_lookup.h"
#include "platform/files_system.h"

namespace platform {

namespace {
// One value for the whole process; files_directory returns a reference to it, so a reference kept
// by a caller shows later changes.
std::filesystem::path directory = ".";
constexpr const char* SAVE_TEMP_ENDING = ".tavix-save";
constexpr const char* SAVE_TEMP_SHORT_ENDING = ".tavix-long";
// Has to agree with the %08x in hex_digits, as the buffer size and the shape test both build on
// it.
constexpr size_t SAVE_TEMP_RANDOM_DIGITS = 8;
} // namespace

void files_set_directory(const std::filesystem::path& new_directory) { directory = new_directory; }
const std::filesystem::path& files_directory() { return directory; }

// The explicit length 3 keeps the zero byte in the set of refused characters; without it the
// string would end before that byte. Both slashes are refused on every system.
bool file_name_is_plain(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

uint8_t file_read_byte() {
  uint8_t byte = 0;
  file_read_block(&byte, 1);
  return byte;
}

// The low byte comes first: 0x34 then 0x12 gives 0x1234.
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

bool file_replace_whole(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                        std::string* reason, Links links) {
  const EndRequestHold hold;
  std::string why;
  const bool replaced = system_replace_whole(path, bytes, links, why);
  if (!replaced && reason != nullptr) *reason = why;
  return replaced;
}

bool file_replace_named(const std::string& name, const std::vector<uint8_t>& bytes,
                        std::string* reason, Links links) {
  std::string why = "not a plain file name";
  if (file_name_is_plain(name)) {
    const FoundName found = find_name(directory, name);
    if (found.usable()) return file_replace_whole(directory / found.name, bytes, reason, links);
    why = "several files match it: " + candidates_text(found);
  }
  if (reason != nullptr) *reason = why;
  return false;
}

bool files_replace_whole(const std::vector<FileReplacement>& files, std::string* reason) {
  // One hold spans the whole set, so an end request cannot fall between two of the replacements.
  const EndRequestHold hold;
  std::string why;
  const bool replaced = system_replace_all(files, why);
  if (!replaced && reason != nullptr) *reason = why;
  return replaced;
}

void read_in_pieces(uint64_t max_bytes, FileRead& read, const PieceReader& read_at) {
  constexpr uint64_t piece = 1 << 16;
  constexpr uint64_t largest_piece = 1 << 24; // what one system read call is asked for
  // First the size the system gives and one byte more, where the end should be: a small file
  // is one small block, not 64 KiB zeroed and grown. A file that has grown since, or that
  // gives no size, is read on in 64 KiB pieces.
  const uint64_t expected = read.size < max_bytes ? read.size + 1 : max_bytes;
  read.bytes.reserve(static_cast<size_t>(std::min(expected, largest_piece)));
  while (read.bytes.size() < max_bytes) {
    const size_t have = read.bytes.size();
    const size_t want =
        static_cast<size_t>(have < expected ? std::min(expected - have, largest_piece)
                                            : std::min<uint64_t>(piece, max_bytes - have));
    read.bytes.resize(have + want);
    size_t got = 0;
    if (!read_at(read.bytes.data() + have, want, have, got, read.failure)) {
      read.bytes.clear();
      return;
    }
    read.bytes.resize(have + got);
    if (got == 0) return;
  }
}

namespace {

std::string hex_digits(uint32_t value) {
  char digits[SAVE_TEMP_RANDOM_DIGITS + 1];
  std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(value));
  return digits;
}

// Capitals are refused because hex_digits writes lower case only.
bool is_hex_digits(const std::string& text, size_t from) {
  if (text.size() < from + SAVE_TEMP_RANDOM_DIGITS) return false;
  for (size_t i = from; i < from + SAVE_TEMP_RANDOM_DIGITS; ++i) {
    const char c = text[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// FNV-1a: the short form's stand-in for a name too long to repeat.
uint32_t name_hash(const std::string& name) {
  uint32_t hash = 2166136261u;
  // The cast gives bytes from 0x80 up the same hash whether char is signed or not; the product
  // wraps modulo 2^32.
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// `candidate` is `prefix`, eight hex digits, then `ending`, exactly.
bool has_shape(const std::string& candidate, const std::string& prefix, const std::string& ending) {
  // The exact length is compared first, which keeps the subtraction for the ending from going
  // below zero.
  return candidate.size() == prefix.size() + SAVE_TEMP_RANDOM_DIGITS + ending.size() &&
         candidate.compare(0, prefix.size(), prefix) == 0 &&
         candidate.compare(candidate.size() - ending.size(), ending.size(), ending) == 0 &&
         is_hex_digits(candidate, prefix.size());
}

std::string short_prefix(const std::string& file_name) {
  return "." + hex_digits(name_hash(file_name)) + ".";
}

} // namespace

std::string save_temp_name(const std::string& file_name, uint32_t random_part, size_t name_limit) {
  // Adds 21 bytes to the name, so with a limit of 255 names up to 234 bytes keep this form. The
  // short form is 29 bytes for any name.
  const std::string full = "." + file_name + "." + hex_digits(random_part) + SAVE_TEMP_ENDING;
  if (full.size() <= name_limit) return full;
  return short_prefix(file_name) + hex_digits(random_part) + SAVE_TEMP_SHORT_ENDING;
}

bool is_save_temp_name(const std::string& candidate, const std::string& file_name) {
  // The limit used when naming is not known here, so both forms are tried.
  return has_shape(candidate, "." + file_name + ".", SAVE_TEMP_ENDING) ||
         has_shape(candidate, short_prefix(file_name), SAVE_TEMP_SHORT_ENDING);
}

} // namespace platform
