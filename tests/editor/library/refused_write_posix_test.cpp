// A library write the disk refuses (a file-size limit stands in for a full disk).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/library/library_fixture.h"
#include "support/file_size_limit.h"

namespace tavix {
namespace {

TEST_F(LibraryTest, ARefusedWriteIsReportedAndTheLevelComesBack) {
  write_file(LIBRARY, {});
  test_support::FileSizeLimit full(100); // the cell written lies past it: the disk is full there
  brush(1, 1);
  const auto brush = BUFFER;
  ScriptHost host;
  host.then(px(4), py(1), LEFT).then(px(4), py(1));
  std::vector<std::string> shown;
  answer_key_waits(host, shown);
  SELECTLIBRARY();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].rfind("Library Write Failed - Press Any Key", 0), 0u) << shown[0];
  EXPECT_EQ(text_row(1).substr(0, 10), "Tavix Edit");
  EXPECT_EQ(view_colour(10, 10), 2);
  EXPECT_EQ(view_colour(70, 10), 0);
  EXPECT_EQ(BUFFER, brush);
  EXPECT_FALSE(platform::file_is_open());
}

} // namespace
} // namespace tavix
