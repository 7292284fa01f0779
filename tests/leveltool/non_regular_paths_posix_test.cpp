// tavix-level given paths that are not regular files, or files far longer than a level: the
// real program must answer at once with one line and status 2, or read only what matters.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <fstream>

#include <gtest/gtest.h>

#include "leveltool/level_source.h"
#include "leveltool/level_tool_run.h"
#include "support/editor_fixture.h"
#include "support/non_regular_files.h"
#include "support/planted_links.h"

namespace tavix::test_support {
namespace {

class LevelToolPathTest : public EditorTest {
protected:
  // Runs the installed-to-be program under a generous time-out, so that a wait on a FIFO
  // fails the test (status 124) instead of hanging it.
  int run_program(const std::string& arguments, std::string& err) const {
    const std::string program = std::string(TAVIX_BINARY_DIR) + "/tools/leveltool/tavix-level";
    const std::filesystem::path err_file = dir() / "stderr.txt";
    const std::string command =
        "timeout 20 " + program + " " + arguments + " </dev/null >/dev/null 2>" + err_file.string();
    const int result = std::system(command.c_str());
    std::ifstream in(err_file);
    err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::filesystem::remove(err_file);
    return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  }
};

TEST_F(LevelToolPathTest, APathThatIsNotARegularFileIsRefusedAtOnceOnOneLine) {
  const test_support::NonRegular refused[] = {NonRegular::FIFO, NonRegular::LINK_TO_ZERO_DEVICE,
                                              NonRegular::SOCKET};
  int number = 0;
  for (const NonRegular kind : refused) {
    const std::string name = "L" + std::to_string(++number) + ".mni";
    ASSERT_TRUE(make_non_regular(kind, dir() / name));
    for (const char* command : {"info", "check", "render"}) {
      SCOPED_TRACE(name + " " + command);
      std::string arguments = std::string(command) + " " + (dir() / name).string();
      if (std::string(command) == "render") arguments += " -o " + (dir() / "out.png").string();
      std::string err;
      EXPECT_EQ(run_program(arguments, err), 2);
      EXPECT_EQ(err,
                "tavix-level: cannot read " + (dir() / name).string() + ": not a regular file\n");
      EXPECT_FALSE(file_exists("out.png"));
    }
  }
}

TEST_F(LevelToolPathTest, AHugeFileIsReadOnlyAsFarAsALevelCanReachYetItsSizeIsReported) {
  const std::filesystem::path huge = dir() / "H1.mni";
  { std::ofstream create(huge); }
  std::filesystem::resize_file(huge, 100u << 20); // sparse: a width of 0 and zeros throughout
  const leveltools::LevelSource source = leveltools::read_level(huge);
  // The header, 65535 actor words and the 32767 cells: a literal, so that a wrong limit shows.
  EXPECT_EQ(source.bytes.size(), 196610u);
  EXPECT_EQ(source.file_size, 100u << 20);
  std::string out;
  EXPECT_EQ(run_level_tool({"check", huge.string()}, &out), 1);
  EXPECT_NE(out.find("file is 104857600 bytes, longer than the 65540 its header implies"),
            std::string::npos)
      << out;
}

// A map, or a tileset it names, longer than any map can be is refused, not parsed; one byte
// more than the largest is enough. Sparse, so the disk holds none of it.
TEST_F(LevelToolPathTest, AMapOrTilesetLongerThanAnyMapIsRefused) {
  const std::filesystem::path huge = dir() / "huge.tmx";
  { std::ofstream create(huge); }
  std::filesystem::resize_file(huge, (uintmax_t{256} << 20) + 1);
  const std::filesystem::path small = dir() / "small.tmx";
  std::ofstream(small) << R"(<map width="2" height="1" tilewidth="8" tileheight="8">)"
                       << R"(<tileset firstgid="1" source="huge.tmx"/></map>)";
  const std::string level = (dir() / "out.mni").string();
  std::string err;
  EXPECT_EQ(run_level_tool({"import-tmx", huge.string(), "-o", level}, nullptr, &err), 2);
  EXPECT_EQ(err, "tavix-level: " + huge.string() + ": cannot read " + huge.string() +
                     ": larger than a map can be\n");
  EXPECT_EQ(run_level_tool({"import-tmx", small.string(), "-o", level}, nullptr, &err), 2);
  EXPECT_EQ(err, "tavix-level: " + small.string() + ": tileset 'huge.tmx': cannot be read\n");
  // The largest a map can be is read, and refused only for what it holds.
  std::filesystem::resize_file(huge, uintmax_t{256} << 20);
  EXPECT_EQ(run_level_tool({"import-tmx", huge.string(), "-o", level}, nullptr, &err), 2);
  EXPECT_NE(err.find(huge.string() + ": map: neither XML nor JSON"), std::string::npos) << err;
  EXPECT_FALSE(file_exists("out.mni"));
}

// Names and contents of every entry under `folder`, links shown as links: what must not change.
std::map<std::string, std::string> snapshot(const std::filesystem::path& folder) {
  std::map<std::string, std::string> entries;
  for (auto it = std::filesystem::recursive_directory_iterator(folder);
       it != std::filesystem::end(it); ++it) {
    std::string& entry = entries[std::filesystem::relative(it->path(), folder).string()];
    entry = describe_entry(it->path());
    if (it->is_regular_file() && !it->is_symlink()) {
      std::ifstream in(it->path(), std::ios::binary);
      entry += std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  return entries;
}

// The tilesets, pictures and actors/ folder export-tmx writes beside the map are the tool's
// own: a companion name that is anything else refuses the export before anything is written,
// and nothing outside the output folder is touched.
TEST_F(LevelToolPathTest, ACompanionNameThatIsNotTheToolsOwnRefusesTheExportBeforeItWrites) {
  install_sample_data();
  const std::filesystem::path elsewhere = dir() / "elsewhere";
  std::filesystem::create_directories(elsewhere / "pictures");
  write_file("elsewhere/tiles.png", {'k', 'e', 'e', 'p'});
  const auto link_to = [](const char* target) {
    return [target](const std::filesystem::path& at) {
      std::filesystem::create_symlink(target, at);
      return true;
    };
  };
  const struct {
    const char* name;
    std::function<bool(const std::filesystem::path&)> make;
    const char* refusal;
  } cases[] = {
      {"tiles.png", link_to("../../elsewhere/tiles.png"),
       "it is a symbolic link where the tool's own file belongs"},
      {"actors", link_to("../../elsewhere/pictures"),
       "it is a symbolic link where the tool's own folder belongs"},
      {"tiles.tsx",
       [](const std::filesystem::path& at) { return make_non_regular(NonRegular::FIFO, at); },
       "it is not a regular file where the tool's own file belongs"},
      {"masktile.tsx",
       [](const std::filesystem::path& at) {
         return make_non_regular(NonRegular::LINK_TO_ZERO_DEVICE, at);
       },
       "it is a symbolic link where the tool's own file belongs"},
      {"actors.tsx",
       [](const std::filesystem::path& at) { return std::filesystem::create_directory(at); },
       "it is a directory where the tool's own file belongs"},
      {"actors",
       [](const std::filesystem::path& at) {
         std::ofstream{at};
         return true;
       },
       "it is a file where the tool's own folder belongs"},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path out = dir() / "out" / std::to_string(++number);
    std::filesystem::create_directories(out);
    ASSERT_TRUE(c.make(out / c.name));
    const auto before = snapshot(dir() / "out");
    const auto outside = snapshot(elsewhere);
    std::string err;
    EXPECT_EQ(
        run_program(
            "export-tmx " + (dir() / "A1.mni").string() + " -o " + (out / "A1.tmx").string(), err),
        2);
    EXPECT_EQ(err, "tavix-level: " + (dir() / "A1.mni").string() + ": cannot write " +
                       (out / c.name).string() + ": " + c.refusal + "\n");
    EXPECT_EQ(snapshot(dir() / "out"), before);
    EXPECT_EQ(snapshot(elsewhere), outside);
  }
}

// The map named on the command line is checked with the companions: what cannot take it leaves
// the folder as it was, not with the tilesets and pictures written beside it.
TEST_F(LevelToolPathTest, ANamedMapThatCannotBeWrittenRefusesTheExportBeforeItWrites) {
  install_sample_data();
  const struct {
    const char* name;
    std::function<bool(const std::filesystem::path&)> make;
    const char* refusal;
  } cases[] = {
      {"a directory",
       [](const std::filesystem::path& at) { return std::filesystem::create_directory(at); },
       "it is a directory"},
      {"a FIFO",
       [](const std::filesystem::path& at) { return make_non_regular(NonRegular::FIFO, at); },
       "it is not a regular file"},
      {"a link to nothing",
       [](const std::filesystem::path& at) {
         std::filesystem::create_symlink("missing/A1.tmx", at);
         return true;
       },
       "it is a link to nothing"},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path out = dir() / "out" / std::to_string(++number);
    std::filesystem::create_directories(out);
    ASSERT_TRUE(c.make(out / "A1.tmx"));
    const auto before = snapshot(out);
    std::string err;
    EXPECT_EQ(
        run_program(
            "export-tmx " + (dir() / "A1.mni").string() + " -o " + (out / "A1.tmx").string(), err),
        2);
    EXPECT_EQ(err, "tavix-level: " + (dir() / "A1.mni").string() + ": cannot write " +
                       (out / "A1.tmx").string() + ": " + c.refusal + "\n");
    EXPECT_EQ(snapshot(out), before);
  }
}

// export-episode writes every file of OUT/ itself, the maps too: a map's name that is a link
// refuses the export before anything is written, and what the link points to is left alone.
TEST_F(LevelToolPathTest, AnEpisodeMapThatIsALinkRefusesTheExportBeforeItWrites) {
  install_sample_data();
  const std::filesystem::path out = dir() / "maps";
  std::filesystem::create_directories(out);
  const std::vector<uint8_t> kept = {'k', 'e', 'e', 'p'};
  write_file("elsewhere.tmx", kept);
  std::filesystem::create_symlink("../elsewhere.tmx", out / "A1.tmx");
  const auto before = snapshot(out);
  std::string err;
  EXPECT_EQ(
      run_program("export-episode " + dir().string() + " --episode 1 -o " + out.string(), err), 2);
  EXPECT_EQ(err, "tavix-level: cannot write " + (out / "A1.tmx").string() +
                     ": it is a symbolic link where the tool's own file belongs\n");
  EXPECT_EQ(snapshot(out), before);
  EXPECT_EQ(read_file("elsewhere.tmx"), kept);
}

// A level name in a folder that is a link to nothing is named, not passed over in silence.
TEST_F(LevelToolPathTest, ALevelLinkToNothingIsNamedByCheckAndExportEpisode) {
  install_sample_data();
  std::filesystem::create_symlink("gone/A2.mni", dir() / "A2.mni");
  std::string err;
  EXPECT_EQ(run_program("check " + dir().string(), err), 2);
  EXPECT_NE(err.find("tavix-level: " + (dir() / "A2.mni").string() + ": a link to nothing\n"),
            std::string::npos)
      << err;
  EXPECT_EQ(
      run_program(
          "export-episode " + dir().string() + " --episode 1 -o " + (dir() / "maps").string(), err),
      0);
  EXPECT_EQ(err, "tavix-level: skipped " + (dir() / "A2.mni").string() + ": a link to nothing\n");
  EXPECT_TRUE(file_exists("maps/A1.tmx"));
}

// import-episode writes all its levels or none: a level that cannot be replaced stops them all.
TEST_F(LevelToolPathTest, ImportEpisodeWritesAllItsLevelsOrNone) {
  install_sample_data();
  write_file("A2.mni", read_file("A1.mni"));
  std::string err;
  ASSERT_EQ(
      run_program(
          "export-episode " + dir().string() + " --episode 1 -o " + (dir() / "maps").string(), err),
      0)
      << err;
  // Both maps changed: A1's background, A2's music; then A2.mni turned into a folder.
  for (const auto& [map, property] :
       {std::pair<std::string, std::string>{"maps/A1.tmx", "background"},
        {"maps/A2.tmx", "music"}}) {
    const std::vector<uint8_t> bytes = read_file(map);
    std::string text(bytes.begin(), bytes.end());
    const size_t at = text.find("name=\"" + property + "\"");
    ASSERT_NE(at, std::string::npos) << map;
    const size_t value = text.find("value=\"", at) + 7;
    text.replace(value, text.find('"', value) - value, "250");
    write_file(map, std::vector<uint8_t>(text.begin(), text.end()));
  }
  const std::vector<uint8_t> a1 = read_file("A1.mni");
  std::filesystem::remove(dir() / "A2.mni");
  std::filesystem::create_directory(dir() / "A2.mni");
  EXPECT_EQ(run_program("import-episode " + (dir() / "maps" / "episode-1.world").string() + " -o " +
                            dir().string(),
                        err),
            2);
  EXPECT_EQ(err,
            "tavix-level: cannot write " + (dir() / "A2.mni").string() + ": it is a directory\n");
  EXPECT_EQ(read_file("A1.mni"), a1);
}

// The map named on the command line keeps the level's rule: a link to a file is written through.
TEST_F(LevelToolPathTest, TheNamedOutputIsWrittenThroughALinkItsCompanionsBesideIt) {
  install_sample_data();
  std::filesystem::create_directories(dir() / "maps");
  std::filesystem::create_directories(dir() / "out");
  write_file("maps/A1.tmx", {'o', 'l', 'd'});
  std::filesystem::create_symlink("../maps/A1.tmx", dir() / "out" / "A1.tmx");
  std::string err;
  ASSERT_EQ(run_program("export-tmx " + (dir() / "A1.mni").string() + " -o " +
                            (dir() / "out" / "A1.tmx").string(),
                        err),
            0)
      << err;
  EXPECT_EQ(describe_entry(dir() / "out" / "A1.tmx"), "link to ../maps/A1.tmx");
  EXPECT_GT(read_file("maps/A1.tmx").size(), 3u);
  EXPECT_EQ(entry_names(dir() / "maps"), std::vector<std::string>{"A1.tmx"});
  EXPECT_TRUE(std::filesystem::is_regular_file(dir() / "out" / "tiles.tsx"));
}

// A file the system calls regular but refuses to read: every command ends on one line.
TEST_F(LevelToolPathTest, AFileWhoseReadingFailsEndsEveryCommandOnOneLine) {
  install_sample_data();
  const std::string out = " -o " + (dir() / "out").string();
  const std::vector<std::string> commands = {"info",
                                             "check",
                                             "render /proc/self/mem" + out + ".png",
                                             "export-tmx /proc/self/mem" + out + ".tmx",
                                             "import-tmx /proc/self/mem" + out + ".mni",
                                             "import-episode /proc/self/mem --episode 1" + out};
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    std::string err;
    const std::string arguments =
        command.find(' ') == std::string::npos ? command + " /proc/self/mem" : command;
    EXPECT_EQ(run_program(arguments, err), 2);
    EXPECT_NE(err.find("cannot read /proc/self/mem: Input/output error\n"), std::string::npos)
        << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
  // A map whose tileset names it.
  std::ofstream(dir() / "M.tmx")
      << "<?xml version=\"1.0\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" "
         "width=\"64\" height=\"512\" tilewidth=\"16\" tileheight=\"16\" infinite=\"0\">"
         "<tileset firstgid=\"1\" source=\"/proc/self/mem\"/></map>\n";
  std::string err;
  EXPECT_EQ(run_program("import-tmx " + (dir() / "M.tmx").string() + out + ".mni", err), 2);
  EXPECT_NE(err.find("/proc/self/mem"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_FALSE(file_exists("out.mni"));
}

// An output in a folder anyone may write into, with a newline in its name: another user's
// link under the output's name is not followed, for root too, and the refusal is one line
// with the name escaped; the user's own link is followed.
TEST_F(LevelToolPathTest, AnOutputThroughAnotherUsersLinkIsRefusedOnOneLine) {
  if (!can_plant_links()) GTEST_SKIP() << "only root may make links of another user";
  install_sample_data();
  const std::vector<uint8_t> own = {1, 2, 3};
  write_file("own.png", own);
  ASSERT_TRUE(make_sticky_folder(dir() / "shared\nout", ::geteuid()));
  const std::filesystem::path link = dir() / "shared\nout" / "out.png";
  const std::string render =
      "render " + (dir() / "A1.mni").string() + " -o '" + link.string() + "'";
  ASSERT_TRUE(plant_link((dir() / "own.png").string(), link, OTHER_USER));
  std::string err;
  EXPECT_EQ(run_program(render, err), 2);
  EXPECT_EQ(err, "tavix-level: cannot write " + dir().string() +
                     "/shared\\nout/out.png: it is a symbolic link of " +
                     "another user (uid 65534), who does not own its folder\n");
  EXPECT_EQ(read_file("own.png"), own);

  std::filesystem::remove(link);
  ASSERT_TRUE(plant_link((dir() / "own.png").string(), link, ::geteuid()));
  EXPECT_EQ(run_program(render, err), 0) << err;
  EXPECT_NE(read_file("own.png"), own);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
}

// Outputs named up to the longest name the file system takes are written.
TEST_F(LevelToolPathTest, OutputsOfTheLongestNamesAreWritten) {
  install_sample_data();
  for (const size_t length : {240, 255}) {
    SCOPED_TRACE(length);
    const std::filesystem::path folder = dir() / ("out" + std::to_string(length));
    std::filesystem::create_directory(folder);
    const std::string name = std::string(length - 4, 'P') + ".png";
    std::string err;
    EXPECT_EQ(run_program(
                  "render " + (dir() / "A1.mni").string() + " -o " + (folder / name).string(), err),
              0)
        << err;
    EXPECT_EQ(entry_names(folder), std::vector<std::string>{name});
  }
}

} // namespace
} // namespace tavix::test_support
