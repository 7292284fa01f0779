/*
 * Compares a file's present fingerprint with the one noted in the caller's FileOnDisk. The note
 * must be renewed after the editor's own save, or that save would count as a change.
 */
#include "editor/level/disk_watch.h"

#include "platform/file_fingerprint.h"
#include "platform/file_lookup.h"
#include "platform/files.h"

namespace tavix {

namespace {

platform::FileFingerprint fingerprint_of(const std::string& name) {
  const platform::FoundName found = platform::find_name(platform::files_directory(), name);
  // A missing file gets the default fingerprint, so appearing or vanishing also compares as
  // different.
  if (!found.found()) return {};
  return platform::file_fingerprint(platform::files_directory() / found.name);
}

} // namespace

void note_on_disk(FileOnDisk& watched, const std::string& name) {
  const platform::FileFingerprint print = fingerprint_of(name);
  watched = FileOnDisk{name, print.exists, print.size, print.hash};
}

bool changed_on_disk(const FileOnDisk& watched, const std::string& name) {
  // Without a note for this very file there is nothing to compare.
  if (watched.name.empty() || !platform::names_match(watched.name, name)) return false;
  const platform::FileFingerprint print = fingerprint_of(name);
  return print != platform::FileFingerprint{watched.exists, watched.size, watched.hash};
}

} // namespace tavix
