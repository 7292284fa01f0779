/*
 * Puts the tool's output in place by whole-file replacement and refuses, with a ToolError, targets
 * of the wrong kind. The output the user named may be a link and is judged by what the link leads
 * to; a companion file is judged by the entry itself, as is every folder between it and `dir`. The
 * two refuse functions write nothing, so a command can run them over its whole output before the
 * first save or new folder.
 */
#include "leveltool/output_files.h"

#include "leveltool/level_source.h"
#include "platform/files.h"

namespace leveltools {

namespace {

void replace_or_throw(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                      platform::Links links) {
  std::string reason;
  if (!platform::file_replace_whole(path, bytes, &reason, links))
    throw ToolError{"cannot write " + path.u8string() + ": " + reason};
}

[[noreturn]] void refuse(const std::filesystem::path& path, const char* what,
                         std::filesystem::file_type own) {
  const char* belongs = own == std::filesystem::file_type::directory ? "folder" : "file";
  throw ToolError{"cannot write " + path.u8string() + ": " + what + " where the tool's own " +
                  belongs + " belongs"};
}

// Throws unless `path` is missing or an entry of the kind the tool makes there, never a link.
void require_own_kind(const std::filesystem::path& path, std::filesystem::file_type own) {
  std::error_code error;
  // symlink_status looks at the entry itself, so even a link to a regular file is found as a link
  // and refused.
  const std::filesystem::file_type found = std::filesystem::symlink_status(path, error).type();
  // Tested before `error`, which a missing path can set as well.
  if (found == std::filesystem::file_type::not_found || found == own) return;
  if (error) throw ToolError{"cannot write " + path.u8string() + ": " + error.message()};
  if (found == std::filesystem::file_type::symlink) refuse(path, "it is a symbolic link", own);
  if (found == std::filesystem::file_type::directory) refuse(path, "it is a directory", own);
  if (found == std::filesystem::file_type::regular) refuse(path, "it is a file", own);
  refuse(path, "it is not a regular file", own);
}

// Every folder on the way from `dir` down to `folder` is a real directory or missing.
void require_own_folders(const std::filesystem::path& dir, const std::filesystem::path& folder) {
  // `dir` itself is not checked, only what lies below it: for "a/b" first dir/a, then dir/a/b. An
  // empty `folder` checks nothing.
  std::filesystem::path at = dir;
  for (const std::filesystem::path& part : folder) {
    at /= part;
    require_own_kind(at, std::filesystem::file_type::directory);
  }
}

} // namespace

void save_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  replace_or_throw(path, bytes, platform::Links::FOLLOW);
}

void refuse_unwritable_output(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_type entry = std::filesystem::symlink_status(path, error).type();
  if (entry == std::filesystem::file_type::not_found) return;
  // status follows links. The entry is known to exist by now, so not_found here means that a
  // link's target is missing.
  const std::filesystem::file_type target = std::filesystem::status(path, error).type();
  if (target == std::filesystem::file_type::regular) return;
  if (target == std::filesystem::file_type::not_found)
    throw ToolError{"cannot write " + path.u8string() + ": it is a link to nothing"};
  if (target == std::filesystem::file_type::directory)
    throw ToolError{"cannot write " + path.u8string() + ": it is a directory"};
  throw ToolError{"cannot write " + path.u8string() + ": it is not a regular file"};
}

void refuse_foreign_companions(const std::filesystem::path& dir,
                               const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    const std::filesystem::path relative = std::filesystem::u8path(file);
    // The folders come first, because the check of the file itself would look through a linked
    // folder on the way.
    require_own_folders(dir, relative.parent_path());
    require_own_kind(dir / relative, std::filesystem::file_type::regular);
  }
}

void make_companion_folder(const std::filesystem::path& dir, const std::string& folder) {
  const std::filesystem::path path = dir / std::filesystem::u8path(folder);
  // Must come before create_directories, which would go through a linked folder and make the rest
  // behind it. Folders that already exist are no error there.
  require_own_folders(dir, std::filesystem::u8path(folder));
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error)
    throw ToolError{"cannot make the directory " + path.u8string() + ": " + error.message()};
}

} // namespace leveltools
