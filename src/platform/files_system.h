#pragma once
// What each system's file services (files_posix.cpp, files_win32.cpp) give the part they
// share (files.cpp); not for use outside the platform.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace platform {

// The replacement itself, as file_replace_whole describes it, run while end requests are
// held; on failure `reason` says why.
bool system_replace_whole(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                          Links links, std::string& reason);
// The same for several files, as files_replace_whole describes it.
bool system_replace_all(const std::vector<FileReplacement>& files, std::string& reason);

// One piece of a file read at `offset` into `data` (at most `count` bytes): true with the
// count read in `got` (0 at the end), or false with why in `failure`.
using PieceReader = std::function<bool(uint8_t* data, size_t count, uint64_t offset, size_t& got,
                                       std::string& failure)>;
// Fills read.bytes from the start of the file, piece by piece, up to `max_bytes` or the end;
// on a failing piece the bytes are dropped and read.failure says why.
void read_in_pieces(uint64_t max_bytes, FileRead& read, const PieceReader& read_at);

} // namespace platform
