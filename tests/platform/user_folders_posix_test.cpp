// The user's own folders: an absolute XDG variable, else the home folder's fallback, else the
// root folder; a root set for the run puts all three below it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/user_folders.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// Sets (or, for nullopt, unsets) an environment variable, and puts it back when done.
class EnvironmentChange {
public:
  EnvironmentChange(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied into a string before set() runs, because setenv and unsetenv may invalidate the
    // pointer getenv gave. With no old value, old_ stays nullopt.
    if (const char* old = std::getenv(name)) old_ = old;
    set(value);
  }
  // A nullopt in old_ unsets the name, so a variable that did not exist before is removed again
  // rather than left empty.
  ~EnvironmentChange() { set(old_); }
  EnvironmentChange(const EnvironmentChange&) = delete;
  EnvironmentChange& operator=(const EnvironmentChange&) = delete;

private:
  void set(const std::optional<std::string>& value) {
    if (value)
      ::setenv(name_, value->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  // Kept as a pointer, not copied: the name must outlive the object, as the string literals here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(UserFolders, AnAbsoluteXdgFolderElseHomesFallbackElseTheRoot) {
  struct Case {
    const char* what;
    // The one xdg value goes into all three XDG variables; nullopt means unset, which differs from
    // the empty string.
    std::optional<std::string> xdg, home;
    const char *config, *data, *state;
  };
  const Case cases[] = {
      {"absolute XDG folders", "/x/xdg", "/home/u", "/x/xdg/tavix-edit", "/x/xdg/tavix-edit",
       "/x/xdg/tavix-edit"},
      {"no XDG folders", std::nullopt, "/home/u", "/home/u/.config/tavix-edit",
       "/home/u/.local/share/tavix-edit", "/home/u/.local/state/tavix-edit"},
      {"relative XDG folders", "xdg", "/home/u", "/home/u/.config/tavix-edit",
       "/home/u/.local/share/tavix-edit", "/home/u/.local/state/tavix-edit"},
      {"empty XDG folders", "", "/home/u", "/home/u/.config/tavix-edit",
       "/home/u/.local/share/tavix-edit", "/home/u/.local/state/tavix-edit"},
      {"no home", std::nullopt, std::nullopt, "/.config/tavix-edit", "/.local/share/tavix-edit",
       "/.local/state/tavix-edit"},
      {"an empty home", std::nullopt, "", "/.config/tavix-edit", "/.local/share/tavix-edit",
       "/.local/state/tavix-edit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Named objects, so the changes last through the checks below and are undone before the next
    // case.
    const EnvironmentChange config("XDG_CONFIG_HOME", c.xdg), data("XDG_DATA_HOME", c.xdg),
        state("XDG_STATE_HOME", c.xdg), home("HOME", c.home);
    EXPECT_EQ(user_config_folder(), fs::path(c.config));
    EXPECT_EQ(user_data_folder(), fs::path(c.data));
    EXPECT_EQ(user_state_folder(), fs::path(c.state));
  }
}

TEST(UserFolders, ARootSetForTheRunHoldsAllThreeUntilItIsTakenBack) {
  const EnvironmentChange config("XDG_CONFIG_HOME", "/x/config"), data("XDG_DATA_HOME", "/x/data"),
      state("XDG_STATE_HOME", "/x/state");
  // The folders below a set root are plain config, data and state, without the tavix-edit part,
  // and the absolute XDG variables no longer count.
  user_folders_set_root("/run/root");
  EXPECT_EQ(user_config_folder(), fs::path("/run/root/config"));
  EXPECT_EQ(user_data_folder(), fs::path("/run/root/data"));
  EXPECT_EQ(user_state_folder(), fs::path("/run/root/state"));
  // An empty path takes the root back. The checks above are EXPECTs, which don't return on
  // failure, so this line is still reached and the root doesn't carry over into later tests.
  user_folders_set_root({});
  EXPECT_EQ(user_config_folder(), fs::path("/x/config/tavix-edit"));
  EXPECT_EQ(user_data_folder(), fs::path("/x/data/tavix-edit"));
  EXPECT_EQ(user_state_folder(), fs::path("/x/state/tavix-edit"));
}

} // namespace
