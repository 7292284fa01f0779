#include "sampledata/sample_data.h"

namespace sampledata {

void write_sample_data(const std::filesystem::path& directory) {
  std::filesystem::create_directories(directory);
}

} // namespace sampledata
