// The browser host: the emulated screen on the page's canvas, the page's keyboard and mouse as
// the machine's. The page's script (site/) queues the browser's events; each poll takes them.
// Emscripten and the browser are confined to this file and the page.
#include <cstdlib>
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/shell/editor_start.h"
#include "host/button_queue.h"
#include "host/input_uptake.h"
#include "host/outline_setting.h"
#include "host/pointer_overlay.h"
#include "host/script.h"
#include "host/turn_clock.h"
#include "host/unsaved_work.h"
#include "host/window_title.h"
#include "model/globals.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/outside.h"
#include "platform/screen.h"
#include "platform/vga.h"

namespace {

constexpr int SCREEN_PIXELS = platform::SCREEN_WIDTH * platform::SCREEN_HEIGHT;
// How long a busy editor keeps the browser from drawing and taking events; while input waits
// that the loop takes (a burst of keys), longer: each turn costs the browser a frame drawn, and
// the input is there already.
constexpr double FRAME_INTERVAL_MS = 16;
constexpr double QUEUED_INPUT_TURN_MS = 50;
// With nothing to do the editor waits for the next event. Nothing in the editor goes on by time
// alone, and the page looks after its files at the start of a wait, so the timeout is only a
// wake-up now and then that costs nothing.
constexpr int IDLE_WAIT_MS = 1000;
// A pass of a loop may poll more than once before it draws what the last one led to (the main
// loop reads the keys, then the mouse, then prints the pointer's cell), so it waits for events
// only after this many polls in a row with no input and nothing drawn.
constexpr int QUIET_POLLS = 8;
// A key's name, or a dropped file's.
constexpr size_t KEY_NAME_SIZE = 256;

// What the page's queue can hold, as its script numbers them.
enum class EventKind { None = 0, Key = 1, Move = 2, Buttons = 3, Inside = 4, Drop = 5 };

struct Event {
  EventKind kind = EventKind::None;
  int a = 0, b = 0;
  char name[KEY_NAME_SIZE] = {};
};

} // namespace

// The page's side. The key is named as a script names it ("a", "esc", "up", "f1").
EM_JS(int, page_take_event, (int* a, int* b, char* name, int name_size), {
  const event = Module.tavix.takeEvent();
  if (!event) return 0;
  HEAP32[a >> 2] = event.a | 0;
  HEAP32[b >> 2] = event.b | 0;
  stringToUTF8(event.name || "", name, name_size);
  return event.kind;
});

// started_ms: when the host began making the picture, so that the page can tell how long
// presenting takes.
EM_JS(void, page_present, (const uint32_t* rgba, int width, int height, double started_ms), {
  Module.tavix.present(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height, started_ms);
});

EM_JS(void, page_show_pointer, (int shown, int x, int y),
      { Module.tavix.showPointer(!!shown, x, y); });

EM_JS(void, page_set_pointer_image, (const uint32_t* rgba, int width, int height), {
  Module.tavix.setPointerImage(HEAPU8.slice(rgba, rgba + width * height * 4), width, height);
});

// Hands the browser a turn (drawing, events) and resumes at once after it: a posted message,
// which, unlike a timer, no nesting of timers slows down.
EM_ASYNC_JS(void, page_yield, (), { await Module.tavix.yieldToBrowser(); });

// Whether the display has shown the last frame presented: the page presents at most one a frame.
EM_JS(int, page_frame_open, (), { return Module.tavix.frameOpen() ? 1 : 0; });

// The tab's title; while unsaved the page asks before it is left.
EM_JS(void, page_set_title, (const char* title, int unsaved),
      { Module.tavix.setTitle(UTF8ToString(title), !!unsaved); });

// Resolves on the next queued event or after the timeout, whichever comes first; with
// until_frame also when the display is ready for a new frame. With nothing_pending the editor
// has taken all input and shown all it drew.
EM_ASYNC_JS(void, page_wait_for_event, (int timeout_ms, int nothing_pending, int until_frame),
            { await Module.tavix.waitForEvent(timeout_ms, !!nothing_pending, !!until_frame); });

namespace host {
namespace {

// 0x00RRGGBB (in memory blue, green, red, 0) becomes red, green, blue, opaque for the canvas.
uint32_t canvas_pixel(uint32_t rgb) {
  return 0xFF000000u | (rgb & 0xFFu) << 16 | (rgb & 0xFF00u) | (rgb >> 16 & 0xFFu);
}

void send_pointer_image() {
  // The arrow is drawn over a colour it never uses, which then becomes transparent.
  constexpr uint32_t see_through = 0xFFFFFFFFu;
  std::vector<uint32_t> image(static_cast<size_t>(POINTER_WIDTH) * POINTER_HEIGHT, see_through);
  draw_pointer(image.data(), POINTER_WIDTH, POINTER_HEIGHT, 0, 0);
  for (uint32_t& pixel : image) pixel = pixel == see_through ? 0 : canvas_pixel(pixel);
  page_set_pointer_image(image.data(), POINTER_WIDTH, POINTER_HEIGHT);
}

class WebHost : public platform::Host {
public:
  void poll(platform::PollSource source) override {
    unsaved_work_poll();
    outline_setting_.follow();
    bool news = false, keys_came = false, buttons_came = false;
    // The page's scripts queue events and open frames only while the browser has a turn, so
    // between two turns one look at each is enough (each look is a call out of the program).
    for (Event event; events_may_wait_ && take(event);) {
      news = handle(event) || news;
      keys_came = keys_came || event.kind == EventKind::Key;
      buttons_came = buttons_came || event.kind == EventKind::Buttons;
    }
    events_may_wait_ = false;
    const uint64_t generation = platform::vga_screen_generation();
    quiet_polls_ =
        news || generation != polled_generation_ ? 0 : std::min(quiet_polls_ + 1, QUIET_POLLS);
    polled_generation_ = generation;
    const bool mouse_query = source == platform::PollSource::MOUSE_QUERY;
    if (mouse_query) buttons_.deliver();
    uptake_.poll(platform::keyboard_pending(), keys_came, buttons_came, mouse_query);
    show_pointer();
    show_title();

    // Input waiting for a loop that takes it is work, not idleness; input the loop leaves alone
    // (keys in a loop that reads only the mouse) is no reason not to wait.
    const bool keys_unread = platform::keyboard_pending() > 0;
    const bool input_taken =
        (keys_unread && uptake_.keys_taken()) || (!buttons_.empty() && uptake_.buttons_taken());
    const bool may_wait = !news && !input_taken;
    bool wait = may_wait && (quiet_polls_ >= QUIET_POLLS || present_pending());
    const bool yield =
        !wait && turn_clock_.due(input_taken ? QUEUED_INPUT_TURN_MS : FRAME_INTERVAL_MS,
                                 [] { return emscripten_get_now(); });
    if (!wait && !yield) return;
    // The browser shows the canvas only in its turns, so a picture is presented just before
    // one: any presented between two would be drawn over unseen. A picture presented now
    // needs no wait for its frame.
    present_if_due(yield);
    wait = wait && (quiet_polls_ >= QUIET_POLLS || present_pending());
    if (wait) {
      // A picture not yet shown waits for the display's next frame; otherwise the wait ends
      // with the next event. Input the loop leaves alone is no reason to wake sooner.
      const bool nothing_pending = !present_pending();
      page_wait_for_event(nothing_pending ? IDLE_WAIT_MS : static_cast<int>(FRAME_INTERVAL_MS),
                          nothing_pending, present_pending());
      browser_had_a_turn();
    } else if (yield) {
      page_yield(); // busy: still let the browser draw and take events
      browser_had_a_turn();
    }
  }

  // The screen as it stands, for the end of the run.
  void present_now() {
    present();
    page_show_pointer(0, 0, 0);
    page_set_title(window_title().c_str(), 0); // nothing is left to lose
  }

private:
  static bool take(Event& event) {
    event.kind = static_cast<EventKind>(
        page_take_event(&event.a, &event.b, event.name, static_cast<int>(KEY_NAME_SIZE)));
    return event.kind != EventKind::None;
  }

  // True when the event gave the machine new input.
  bool handle(const Event& event) {
    switch (event.kind) {
      case EventKind::Key:
        if (const std::optional<ScriptKey> key = script_key_by_name(event.name)) {
          platform::keyboard_push(key->character, key->scan_code);
          return true;
        }
        return false;
      case EventKind::Move:
        platform::mouse_host_move(event.a, event.b);
        return true;
      case EventKind::Buttons:
        buttons_.set(static_cast<uint16_t>(event.a));
        return true;
      case EventKind::Inside:
        pointer_inside_ = event.a != 0;
        return true;
      case EventKind::Drop: {
        // The page has one folder, the one it opened: a dropped file opens when it is that
        // folder's file (a = 1), and nothing else is written into the folder or changed.
        platform::HandedFile handed{platform::files_directory(), event.name, {}};
        if (event.a == 0)
          handed.refusal =
              handed.name + ": not a file of this folder; open its folder with Open game folder";
        platform::hand_file(handed);
        return true;
      }
      case EventKind::None:
        break;
    }
    return false;
  }

  // The brush's outline goes with our pointer, drawn into the picture (the pointer is a
  // layer of its own).
  std::optional<OutlineBox> wanted_outline() const {
    if (!platform::mouse_pointer_visible() || !pointer_inside_) return std::nullopt;
    const platform::MouseState& mouse = platform::mouse_state();
    return brush_outline_box(mouse.x, mouse.y);
  }

  bool present_pending() const {
    return platform::vga_screen_generation() != shown_generation_ ||
           !(wanted_outline() == shown_outline_);
  }

  // However many passes the editor makes between two display frames, one picture each. Before
  // a turn while busy the picture goes out even if the display has not shown the last one (a
  // turn need not bring a frame): the turn is the browser's only chance to show it, and such
  // turns come a frame apart at the most.
  void present_if_due(bool busy_turn_follows) {
    if (!present_pending()) return;
    if (busy_turn_follows || (frame_may_be_open_ && page_frame_open())) present();
    frame_may_be_open_ = false; // presented, or not open until the browser's next turn
  }

  void browser_had_a_turn() {
    turn_clock_.turn_taken(emscripten_get_now());
    events_may_wait_ = true;
    frame_may_be_open_ = true;
  }

  void present() {
    const double started_ms = emscripten_get_now();
    shown_generation_ = platform::vga_screen_generation();
    shown_outline_ = wanted_outline();
    platform::screen_to_rgb(frame_.data());
    if (shown_outline_) {
      const platform::MouseState& mouse = platform::mouse_state();
      draw_brush_outline(frame_.data(), platform::SCREEN_WIDTH, platform::SCREEN_HEIGHT, mouse.x,
                         mouse.y);
    }
    for (uint32_t& pixel : frame_) pixel = canvas_pixel(pixel);
    page_present(frame_.data(), platform::SCREEN_WIDTH, platform::SCREEN_HEIGHT, started_ms);
  }

  void show_title() {
    const bool saved = tavix::LEVELSAVED != tavix::FALSE;
    // The title follows the episode, the level and whether it is saved: worked out again only
    // when one of them changed, not at every poll.
    const TitleSource source{tavix::TAVIX.EPISODE, tavix::TAVIX.LEVEL, saved};
    if (title_source_ && *title_source_ == source) return;
    title_source_ = source;
    std::string title = window_title();
    if (title == shown_title_) return;
    page_set_title(title.c_str(), saved ? 0 : 1);
    shown_title_ = std::move(title);
  }

  // The pointer is a layer of its own over the canvas, moved rather than drawn in.
  void show_pointer() {
    const platform::MouseState& mouse = platform::mouse_state();
    // Outside the canvas the browser's pointer shows; ours too would show two.
    const bool shown = platform::mouse_pointer_visible() && pointer_inside_;
    if (shown == shown_pointer_ && (!shown || (mouse.x == shown_x_ && mouse.y == shown_y_))) return;
    page_show_pointer(shown, mouse.x, mouse.y);
    shown_pointer_ = shown;
    shown_x_ = mouse.x;
    shown_y_ = mouse.y;
  }

  std::vector<uint32_t> frame_ = std::vector<uint32_t>(SCREEN_PIXELS);
  uint64_t shown_generation_ = ~uint64_t{0};
  std::optional<OutlineBox> shown_outline_;
  TurnClock turn_clock_;
  bool events_may_wait_ = true;               // none taken since the browser's last turn
  bool frame_may_be_open_ = true;             // not found closed (or presented in) since then
  uint64_t polled_generation_ = ~uint64_t{0}; // the screen's generation at the last poll
  int quiet_polls_ = 0;
  InputUptake uptake_;
  struct TitleSource {
    decltype(tavix::TAVIX.EPISODE) episode;
    decltype(tavix::TAVIX.LEVEL) level;
    bool saved;
    bool operator==(const TitleSource& other) const {
      return episode == other.episode && level == other.level && saved == other.saved;
    }
  };
  std::optional<TitleSource> title_source_;
  std::string shown_title_;
  bool pointer_inside_ = false;
  bool shown_pointer_ = false;
  int shown_x_ = -1, shown_y_ = -1;
  ButtonQueue buttons_;
  OutlineSetting outline_setting_{outline_setting_file()};
};

} // namespace
} // namespace host

// The page runs the editor over the files it put in `directory`; the exit status it ended
// with. The editor keeps running (across the page's waits) until it ends.
extern "C" EMSCRIPTEN_KEEPALIVE int web_run(const char* directory, int mouse) {
  // The user's folders are the page's own (site/files.js keeps them in the browser's storage).
  ::setenv("XDG_CONFIG_HOME", "/user/config", 1);
  ::setenv("XDG_STATE_HOME", "/user/state", 1);
  ::setenv("XDG_DATA_HOME", "/user/data", 1);
  platform::files_set_directory(directory);
  platform::machine_reset();
  platform::mouse_set_present(mouse != 0);
  host::send_pointer_image();
  host::WebHost web;
  const int status = host::run_keeping_unsaved_work(web, [] { tavix::tavix_main(); });
  web.present_now();
  platform::file_close_all();
  return status;
}

// The page is being hidden or left: the recovery copy of unsaved work is written now, between
// two polls of the editor (its waits are where the page runs at all).
extern "C" EMSCRIPTEN_KEEPALIVE void web_keep_unsaved_work() { host::unsaved_work_save_now(); }

// The runtime starts without running anything; the page calls web_run once it has the files.
int main() { return 0; }
