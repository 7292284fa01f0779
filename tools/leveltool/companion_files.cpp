/*
 * Writes a batch of files in one call, optionally dropping those whose content on disk is already
 * right.
 */
#include "leveltool/companion_files.h"

#include "leveltool/level_source.h"

namespace leveltools {

bool file_holds(const platform::FileReplacement& file) {
  // A read that reports a failure counts as not holding the bytes, so save_files_if_changed still
  // tries to replace that file.
  const platform::FileRead old =
      platform::file_read_regular(file.path, file.bytes.size() + 1, file.links);
  return old.failure.empty() && old.size == file.bytes.size() && old.bytes == file.bytes;
}

void save_files(const std::vector<platform::FileReplacement>& files) {
  std::string reason;
  // With nothing to replace, the platform call is skipped.
  if (files.empty() || platform::files_replace_whole(files, &reason)) return;
  throw ToolError{"cannot write " + reason};
}

void save_files_if_changed(std::vector<platform::FileReplacement> files) {
  std::vector<platform::FileReplacement> changed;
  for (platform::FileReplacement& file : files)
    if (!file_holds(file)) changed.push_back(std::move(file));
  save_files(changed);
}

} // namespace leveltools
