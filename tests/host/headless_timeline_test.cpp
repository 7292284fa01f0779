#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "host/headless.h"
#include "host/pointer_overlay.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "support/editor_fixture.h"
#include "support/png_reader.h"

namespace {

using platform::PollSource;

// Stand-ins for the editor: each records what the machine answered.
std::string read_key() { return platform::keyboard_inkey(); }

// Mouse function 3 answers with the position in cx and dx; the buttons in bx are dropped here.
std::pair<int, int> query_mouse() {
  platform::MouseRegisters in;
  in.ax = 3;
  const platform::MouseRegisters out = platform::mouse_interrupt(in);
  return {out.cx, out.dx};
}

class HeadlessTimelineTest : public tavix::test_support::EditorTest {
protected:
  // Both directories are the fixture's own, so a relative name in a script lands where read_file()
  // and dir() look for it. Tests that need the two apart build their own HeadlessRun.
  int run(const std::string& script, const std::function<void()>& program) {
    host::HeadlessRun headless;
    headless.data_dir = dir();
    headless.start_dir = dir();
    headless.script = script;
    return host::run_headless(headless, program);
  }

  std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(HeadlessTimelineTest, KeysPileUpWhileNothingReadsTheKeyboard) {
  std::string typed;
  const int status = run("type ab\nkey up\nline c\n", [&] {
    // Five queries are more than the script has steps, so every key is buffered before the first
    // read, and the two idle polls must not end the run while keys are waiting.
    for (int i = 0; i < 5; ++i) query_mouse(); // three polls deliver the steps, two find none
    for (;;) typed += read_key();
  });
  EXPECT_EQ(status, 3);
  // The length is given because the text holds a zero byte: the up key reads as zero then H, and
  // "line c" adds a carriage return after the c.
  EXPECT_EQ(typed, std::string("ab\0Hc\r", 6));
}

TEST_F(HeadlessTimelineTest, EachStepTakesOnePollAndWaitCountsPolls) {
  const struct {
    const char* script;
    std::vector<std::string> reads;
  } cases[] = {
      // "a", three polls with nothing new, "bc" together (one step), then "d" at its own poll.
      {"key a\nwait 3\ntype bc\nkey d\n", {"a", "", "", "", "b", "c", "d"}},
      // A wait of none takes no poll and leaves the next wait its whole count.
      {"key a\nwait 0\nwait 1\nkey b\n", {"a", "", "b"}},
      {"key a\nwait 0\nwait 0\nwait 2\nkey b\n", {"a", "", "", "b"}},
      {"key a\nwait 2\nwait 1\nkey b\n", {"a", "", "", "", "b"}},
      // A wait at the end is waited in full before the run ends.
      {"key a\nwait 2\n", {"a", "", ""}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> reads;
    // The poll that ends the run does not return, so push_back adds no trailing empty string.
    // "wait 2" then "wait 1" therefore gives exactly three empty reads between a and b.
    const int status = run(c.script, [&] {
      for (;;) reads.push_back(read_key());
    });
    EXPECT_EQ(status, 3) << c.script;
    EXPECT_EQ(reads, c.reads) << c.script;
  }
}

TEST_F(HeadlessTimelineTest, ScreenshotAndDumpTakeNoTime) {
  std::vector<std::pair<int, int>> positions;
  const int status = run("mouse 10 20\nscreenshot shot.png\ndump state.json\nmouse 30 40\n", [&] {
    // The first poll moves the pointer to 10,20. The second passes the screenshot and the dump and
    // still reaches the next mouse step, so it answers 30,40; a step that cost a poll would repeat
    // 10,20 here.
    for (int i = 0; i < 3; ++i) positions.push_back(query_mouse());
    read_key();
  });
  EXPECT_EQ(status, 3);
  EXPECT_EQ(positions, (std::vector<std::pair<int, int>>{{10, 20}, {30, 40}, {30, 40}}));
  EXPECT_NE(file_text(dir() / "state.json").find("\"x\": 10, \"y\": 20"), std::string::npos)
      << "the dump shows the pointer before the step after it";
  EXPECT_TRUE(tavix::test_support::decode_png(read_file("shot.png")));
}

TEST_F(HeadlessTimelineTest, MouseStepHoldsThePointerInsideTheConfinementAndSetsButtons) {
  platform::MouseState seen;
  run("mouse 700 -3 lm\n", [&] {
    platform::MouseRegisters range;
    // Function 8 limits the vertical range to cx..dx, here 16 to 479. The -3 of the script is
    // therefore raised to 16, while 700 stops at 639, the last column of the screen.
    range.ax = 8;
    range.cx = 16;
    range.dx = 479;
    platform::mouse_interrupt(range);
    platform::MouseRegisters in;
    in.ax = 3;
    const platform::MouseRegisters out = platform::mouse_interrupt(in);
    seen.x = out.cx;
    seen.y = out.dx;
    seen.buttons = out.bx;
    read_key();
  });
  EXPECT_EQ(seen.x, 639);
  EXPECT_EQ(seen.y, 16);
  // Left is bit 0 and middle is bit 2, so "lm" gives 1 + 4 = 5.
  EXPECT_EQ(seen.buttons, 5);
}

TEST_F(HeadlessTimelineTest, RunEndsAtTheFirstKeyboardPollWithNoStepsAndNoKeys) {
  // Each source gets a fresh run of the same script, as all three must count as keyboard polls
  // that can end it.
  for (PollSource source :
       {PollSource::KEYBOARD_READ, PollSource::LINE_INPUT_READ, PollSource::WAIT_KEY_READ}) {
    std::vector<std::string> events;
    const int status = run("key x\n", [&] {
      query_mouse(); // delivers the key
      query_mouse(); // no steps left, but not a keyboard read
      events.push_back("mouse answered");
      events.push_back(read_key()); // a key is still waiting: answered
      query_mouse();
      events.push_back("mouse answered");
      platform::poll(source); // nothing left at all: the run ends here
      events.push_back("never");
    });
    EXPECT_EQ(status, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"mouse answered", "x", "mouse answered"}));
  }
}

// The script's last step is seen by the program before the run ends, a pointer move too.
TEST_F(HeadlessTimelineTest, TheLastStepIsSeenBeforeTheRunEnds) {
  std::vector<std::pair<int, int>> positions;
  const int status = run("mouse 10 20\n", [&] {
    for (;;) {
      // The first pass delivers the move at this poll and returns no key, so the query below sees
      // 10,20. The second pass finds no step and no key and ends the run here, which leaves one
      // position; ending on delivery would leave none.
      read_key();
      positions.push_back(query_mouse());
    }
  });
  EXPECT_EQ(status, 3);
  EXPECT_EQ(positions, (std::vector<std::pair<int, int>>{{10, 20}}));
}

TEST_F(HeadlessTimelineTest, AnEmptyScriptEndsAtTheFirstKeyboardRead) {
  int mouse_queries = 0;
  EXPECT_EQ(run("# nothing\n",
                [&] {
                  query_mouse();
                  // Counted once: the mouse query is answered even with no steps at all, and the
                  // keyboard read after it does not return.
                  ++mouse_queries;
                  read_key();
                  ++mouse_queries;
                }),
            3);
  EXPECT_EQ(mouse_queries, 1);
}

TEST_F(HeadlessTimelineTest, ALoopReadingOnlyTheMouseStillEnds) {
  // A drag that waits for the button to come up, left with the button down by the script.
  const int status = run("mouse 5 20 r\n", [] {
    // No keyboard poll comes here, so the rule that ends the other runs cannot apply. The host
    // must give up on mouse queries alone, yet not after just a few, since other tests expect idle
    // ones to be answered.
    for (;;) query_mouse();
  });
  EXPECT_EQ(status, 3);
}

TEST_F(HeadlessTimelineTest, ProgramEndingOnItsOwnGivesItsStatus) {
  EXPECT_EQ(run("key a\nkey b\n",
                [] {
                  read_key();
                  // The status passed here wins over 3, although "key b" has not been read yet.
                  platform::end_program(0);
                }),
            0);
}

TEST_F(HeadlessTimelineTest, NoMouseMakesTheResetReportAbsence) {
  for (bool mouse : {true, false}) {
    host::HeadlessRun headless;
    headless.data_dir = dir();
    headless.mouse = mouse;
    uint16_t reset = 0;
    host::run_headless(headless, [&] {
      platform::MouseRegisters in;
      // Registers left at their defaults ask for function 0, the reset, which answers 0xFFFF in ax
      // when a mouse driver is present and 0 when it is not.
      reset = platform::mouse_interrupt(in).ax;
      read_key();
    });
    EXPECT_EQ(reset, mouse ? 0xFFFF : 0) << mouse;
  }
}

TEST_F(HeadlessTimelineTest, RelativeFilesAreRelativeToTheStartDirectoryNotTheDataDirectory) {
  std::filesystem::create_directories(dir() / "start");
  std::filesystem::create_directories(dir() / "data");
  host::HeadlessRun headless;
  headless.data_dir = dir() / "data";
  headless.start_dir = dir() / "start";
  // The relative name must follow start_dir, while the absolute one must stay as written. Neither
  // step takes time, so the single read_key() is enough for both.
  headless.script = "screenshot shot.png\ndump " + (dir() / "absolute.json").string() + "\n";
  EXPECT_EQ(host::run_headless(headless, [] { read_key(); }), 3);
  EXPECT_TRUE(file_exists("start/shot.png"));
  EXPECT_FALSE(file_exists("data/shot.png"));
  EXPECT_TRUE(file_exists("absolute.json"));
}

TEST_F(HeadlessTimelineTest, BadScriptLineStopsBeforeTheProgramRuns) {
  bool ran = false;
  testing::internal::CaptureStderr();
  // The first line is valid, so a host that parsed while running would have started the program.
  // The whole script has to be checked beforehand.
  const int status = run("key a\nwait soon\n", [&] { ran = true; });
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 2);
  EXPECT_FALSE(ran);
  EXPECT_NE(message.find("line 2"), std::string::npos) << message;
  EXPECT_NE(message.find("wait soon"), std::string::npos) << message;
}

TEST_F(HeadlessTimelineTest, AnUnwritableScreenshotEndsTheRunAsAFailure) {
  testing::internal::CaptureStderr();
  // This script parses well and fails only while running. The program loops forever, so the failed
  // step itself must end the run, with 2 instead of 3.
  const int status = run("key a\nscreenshot no/such/dir/shot.png\nkey b\n", [] {
    for (;;) read_key();
  });
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 2);
  EXPECT_NE(message.find("line 2"), std::string::npos) << message;
}

TEST_F(HeadlessTimelineTest, ScreenshotShowsTheScreenWithoutThePointer) {
  const int status = run("mouse 0 0\nscreenshot shot.png\n", [] {
    platform::MouseRegisters show;
    show.ax = 1;
    platform::mouse_interrupt(show);
    platform::text_locate(1, 1);
    platform::text_print("Hi");
    // Drawing is finished before the queries let the screenshot step run; otherwise the file would
    // differ from the screen compared below.
    platform::draw_rectangle(100, 100, 200, 150, 12);
    query_mouse();
    query_mouse();
    read_key();
  });
  EXPECT_EQ(status, 3);
  const auto png = tavix::test_support::decode_png(read_file("shot.png"));
  ASSERT_TRUE(png);
  ASSERT_EQ(png->width, 640);
  ASSERT_EQ(png->height, 480);
  std::vector<uint32_t> screen(640 * 480);
  // The screen keeps its contents after the run and does not include the pointer, so it serves as
  // the expected picture.
  platform::screen_to_rgb(screen.data());
  EXPECT_EQ(png->pixels, screen);
  // Pixel 150,150 lies on the rectangle's bottom row, which shows that the corner coordinates are
  // inclusive.
  EXPECT_EQ(png->pixels[150 * 640 + 150], platform::DEFAULT_PALETTE[12]);
}

// The pointer drawn only where the driver shows it, then a cut-out magnified pixel by pixel.
TEST_F(HeadlessTimelineTest, ScreenshotOptionsAddThePointerCropAndScale) {
  const int status =
      run("mouse 300 200\n"
          "screenshot hidden.png pointer\n"
          "wait 1\n"
          "screenshot shown.png pointer\n"
          "screenshot plain.png\n"
          "screenshot cut.png pointer crop 296 196 20 24 scale 3\n",
          [] {
            platform::draw_rectangle(290, 190, 330, 230, 12);
            // These two polls take the move, the hidden screenshot and the one-poll wait. The
            // pointer is shown only afterwards, so the wait holds back the remaining screenshots
            // until the next query.
            query_mouse();
            query_mouse();
            platform::MouseRegisters show;
            show.ax = 1;
            platform::mouse_interrupt(show);
            query_mouse();
            read_key();
          });
  EXPECT_EQ(status, 3);
  std::vector<uint32_t> screen(640 * 480);
  platform::screen_to_rgb(screen.data());
  const auto hidden = tavix::test_support::decode_png(read_file("hidden.png"));
  const auto shown = tavix::test_support::decode_png(read_file("shown.png"));
  const auto plain = tavix::test_support::decode_png(read_file("plain.png"));
  const auto cut = tavix::test_support::decode_png(read_file("cut.png"));
  ASSERT_TRUE(hidden && shown && plain && cut);
  EXPECT_EQ(hidden->pixels, screen) << "a hidden pointer is not drawn";
  EXPECT_EQ(plain->pixels, screen);

  std::vector<uint32_t> with_pointer = screen;
  host::draw_pointer(with_pointer.data(), 640, 480, 300, 200);
  // Guards the next check: if draw_pointer() changed nothing, a screenshot without a pointer would
  // pass too.
  ASSERT_NE(with_pointer, screen);
  EXPECT_EQ(shown->pixels, with_pointer);

  ASSERT_EQ(cut->width, 60);
  ASSERT_EQ(cut->height, 72);
  int differing = 0;
  // Dividing by the scale maps an output pixel back to the screen: 59,71 comes from 296 + 19 = 315
  // and 196 + 23 = 219, the crop's last pixel. Mismatches are counted so that a failure gives one
  // message, not thousands.
  for (int y = 0; y < 72; ++y)
    for (int x = 0; x < 60; ++x)
      if (cut->pixels[static_cast<size_t>(y) * 60 + x] !=
          with_pointer[static_cast<size_t>(196 + y / 3) * 640 + 296 + x / 3])
        ++differing;
  EXPECT_EQ(differing, 0);
}

// Cut-outs that touch the screen's edges, at every magnification: each output pixel is the
// screen pixel it stands for, the first and last rows and columns included.
TEST_F(HeadlessTimelineTest, ScreenshotCropsReachEveryEdgeOfTheScreen) {
  // The crops end exactly on the edges, as 631 + 9 = 640 and 473 + 7 = 480. Unequal sides reveal a
  // swapped width and height.
  const struct {
    const char* options;
    int x, y, width, height, scale;
  } cases[] = {
      {"", 0, 0, 640, 480, 1},
      {"scale 2", 0, 0, 640, 480, 2},
      {"crop 0 0 9 7", 0, 0, 9, 7, 1},
      {"crop 631 0 9 7 scale 2", 631, 0, 9, 7, 2},
      {"crop 0 473 9 7 scale 3", 0, 473, 9, 7, 3},
      {"crop 631 473 9 7 scale 4", 631, 473, 9, 7, 4},
      {"crop 1 1 638 478", 1, 1, 638, 478, 1},
  };
  std::string script;
  for (size_t i = 0; i < std::size(cases); ++i)
    script += "screenshot edge" + std::to_string(i) + ".png " + cases[i].options + "\n";
  const int status = run(script, [] {
    // A frame on the outermost pixels, another just inside it, a mark in each corner.
    platform::draw_rectangle(0, 0, 639, 479, 14);
    // Later rectangles cover earlier ones, so this leaves colour 14 just one pixel wide. The
    // corner marks differ in colour, which exposes a flipped or misplaced crop.
    platform::draw_rectangle(1, 1, 638, 478, 9);
    platform::draw_rectangle(2, 2, 4, 3, 12);
    platform::draw_rectangle(635, 2, 637, 3, 10);
    platform::draw_rectangle(2, 476, 4, 477, 11);
    platform::draw_rectangle(635, 476, 637, 477, 13);
    read_key();
  });
  EXPECT_EQ(status, 3);
  std::vector<uint32_t> screen(640 * 480);
  platform::screen_to_rgb(screen.data());
  // Makes sure the frame really reached the first pixel, since comparing blank pictures would
  // prove nothing.
  ASSERT_EQ(screen[0], platform::DEFAULT_PALETTE[14]);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const auto png =
        tavix::test_support::decode_png(read_file("edge" + std::to_string(i) + ".png"));
    ASSERT_TRUE(png) << c.options;
    ASSERT_EQ(png->width, c.width * c.scale) << c.options;
    ASSERT_EQ(png->height, c.height * c.scale) << c.options;
    int differing = 0, first_x = -1, first_y = -1;
    for (int y = 0; y < png->height; ++y)
      for (int x = 0; x < png->width; ++x)
        if (png->pixels[static_cast<size_t>(y) * png->width + x] !=
            screen[static_cast<size_t>(c.y + y / c.scale) * 640 + c.x + x / c.scale]) {
          // Remembers the first mismatch in row order, because its position tells which edge went
          // wrong.
          if (differing++ == 0) {
            first_x = x;
            first_y = y;
          }
        }
    EXPECT_EQ(differing, 0) << c.options << ": first at (" << first_x << ", " << first_y << ")";
  }
}

} // namespace
