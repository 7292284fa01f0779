// The editor's settings as the user's settings folder keeps them: one line each, written whole,
// and read back as the user may have left them after editing one by hand.
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "host/system_outside.h"
#include "support/editor_fixture.h"

namespace {

class SystemOutsideTest : public tavix::test_support::EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    if (const char* old = ::getenv("XDG_CONFIG_HOME")) old_config_ = old;
    ::setenv("XDG_CONFIG_HOME", (dir() / "config").c_str(), 1);
  }
  void TearDown() override {
    if (old_config_)
      ::setenv("XDG_CONFIG_HOME", old_config_->c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
    EditorTest::TearDown();
  }
  std::optional<std::string> old_config_;
  host::SystemOutside outside_;
};

TEST_F(SystemOutsideTest, ASettingIsOneLineAndAHandEditedFileGivesItsFirstLine) {
  EXPECT_EQ(outside_.read_setting("test-command"), std::nullopt) << "never written";
  ASSERT_TRUE(outside_.write_setting("test-command", "dosbox -c run"));
  EXPECT_EQ(read_file("config/tavix-edit/test-command"),
            (std::vector<uint8_t>{'d', 'o', 's', 'b', 'o', 'x', ' ', '-', 'c', ' ', 'r', 'u', 'n',
                                  '\n'}));
  EXPECT_EQ(outside_.read_setting("test-command"), "dosbox -c run");
  for (const char* text : {"dosbox -c edited\r\n", "dosbox -c edited\nleft below\n"}) {
    std::ofstream(dir() / "config" / "tavix-edit" / "test-command", std::ios::binary) << text;
    EXPECT_EQ(outside_.read_setting("test-command"), "dosbox -c edited") << text;
  }
}

} // namespace
