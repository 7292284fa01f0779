#pragma once
// Byte helpers and file writing for the generator.
#include <filesystem>
#include <string>

#include "sampledata/picture.h"

namespace sampledata {

// Appends a 16-bit value, low byte first.
void append_le16(Bytes& out, int value);

// Writes bytes as DIRECTORY/name, replacing it; throws std::runtime_error naming the
// file when it cannot be written.
void write_bytes_file(const std::filesystem::path& directory, const std::string& name,
                      const Bytes& bytes);

} // namespace sampledata
