// Where the editor keeps the user's settings and sample levels on Linux: the XDG folders when
// they are set to absolute paths, else the usual ones under the home folder.
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "host/start_folder.h"
#include "host/user_places.h"

namespace {
namespace fs = std::filesystem;

// Sets or unsets an environment variable for one scope.
class ScopedVariable {
public:
  // Keeps only the pointer to the name, so the name must outlive the object; the string literals
  // passed here do.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string, since the setenv or unsetenv below may invalidate the
    // pointer getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  // Puts back the state found at construction: a variable that was set to "" becomes "" again, and
  // one that was not set is removed.
  ~ScopedVariable() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(UserPlaces, XdgFoldersCountOnlyAsAbsolutePaths) {
  struct Case {
    const char* config_home;
    const char* data_home;
    const char* config;
    const char* data;
  };
  // A null pointer leaves the variable unset, "" sets it empty and "cfg" is a relative path; all
  // three must fall back to the folders under HOME.
  const Case cases[] = {
      {"/srv/cfg", "/srv/data", "/srv/cfg/tavix-edit", "/srv/data/tavix-edit"},
      {nullptr, nullptr, "/home/ann/.config/tavix-edit", "/home/ann/.local/share/tavix-edit"},
      {"", "", "/home/ann/.config/tavix-edit", "/home/ann/.local/share/tavix-edit"},
      {"cfg", "data", "/home/ann/.config/tavix-edit", "/home/ann/.local/share/tavix-edit"},
  };
  const ScopedVariable home("HOME", "/home/ann");
  for (const Case& c : cases) {
    // Made anew in each pass, so both variables are restored before the next case sets its own.
    const ScopedVariable config("XDG_CONFIG_HOME", c.config_home);
    const ScopedVariable data("XDG_DATA_HOME", c.data_home);
    EXPECT_EQ(host::user_config_dir(), fs::path(c.config))
        << (c.config_home ? c.config_home : "unset");
    EXPECT_EQ(host::user_data_dir(), fs::path(c.data)) << (c.data_home ? c.data_home : "unset");
  }
}

TEST(UserPlaces, AStartLooksInTheUsersOwnFolders) {
  const ScopedVariable config("XDG_CONFIG_HOME", "/srv/cfg");
  const ScopedVariable data("XDG_DATA_HOME", "/srv/data");
  const host::StartFolders folders = host::default_start_folders("/games/here");
  EXPECT_EQ(folders.start_dir, fs::path("/games/here"));
  EXPECT_EQ(folders.remembered_file, fs::path("/srv/cfg/tavix-edit/game-folder"));
  EXPECT_EQ(folders.user_samples, fs::path("/srv/data/tavix-edit/sample-data"));
  // This compares the function with its own result, so an empty path would pass here; the next
  // check rules that out.
  EXPECT_EQ(folders.installed_samples, host::installed_sample_data());
  EXPECT_FALSE(folders.installed_samples.empty());
}

} // namespace
