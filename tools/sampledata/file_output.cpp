// Writing the generated files.
#include "sampledata/file_output.h"

#include <fstream>
#include <stdexcept>

namespace sampledata {

// Turns values into low-byte-first pairs and writes whole byte buffers to disk, reporting failure
// by exception.
void append_le16(Bytes& out, int value) {
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void write_bytes_file(const std::filesystem::path& directory, const std::string& name,
                      const Bytes& bytes) {
  const std::filesystem::path path = directory / name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out)
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  // Closing flushes buffered data, so a late write error shows only now; the check below catches
  // that as well as a failed open.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

} // namespace sampledata
