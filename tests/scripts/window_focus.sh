#!/usr/bin/env bash
# A button held when the window loses the focus (the user switches to another program in the
# middle of a stroke) must not stay down for the editor: its release may go to the other
# program. Under a virtual X display the left button goes down over the level, which stamps
# there, and the focus goes to the root window with the button still held; the pointer then
# moves on over the level and out of the window. The window must come to show what the
# headless host shows for a stamp and a move with no button down, with no second stamp.
# Usage: window_focus.sh BUILD_DIR
set -euo pipefail

BUILD_DIR=$(cd "${1:?usage: window_focus.sh BUILD_DIR}" && pwd)
source "$(dirname "$0")/xvfb_lib.bash"

xvfb_window_check "$BUILD_DIR" Xvfb xdotool import compare
cd "$XVFB_TMP"

# The pictures: a right click on the grass at (100, 140) takes its tile as the brush, whose
# outline the window then draws under the pointer (brush.png has it too), the left button
# stamps it at (200, 100), then the pointer goes to (420, 300) over the sky and to the
# bottom-right corner with the button up (released.png) and, to show that a held button would
# be seen there, with it down (held.png).
headless() { # name button: runs the script and leaves name.png
  printf 'wait 10\nmouse 100 140 r\nwait 4\nmouse 100 140\nwait 4\nmouse 200 100 l\nwait 4\n' >"$1.script"
  printf 'mouse 420 300 %s\nwait 4\nmouse 639 479 %s\nwait 10\nscreenshot %s.png\n' "$2" "$2" "$1" >>"$1.script"
  "${REFERENCE[@]}" --headless --script "$1.script" --dir data >/dev/null 2>&1 || true
  [ -s "$1.png" ] || { echo "the headless run wrote no $1.png" >&2; exit 1; }
}
printf 'wait 10\nmouse 100 140 r\nwait 4\nmouse 100 140\nwait 10\nscreenshot brush.png pointer brush\n' >brush.script
"${REFERENCE[@]}" --headless --script brush.script --dir data >/dev/null 2>&1 || true
headless released ""
headless held l
if [ "$(xvfb_pixels_differing released.png held.png)" = "0" ]; then
  echo "a held button makes no second stamp here: the check would prove nothing" >&2
  exit 1
fi

xvfb_start
timeout 120 "${EDITOR[@]}" --scale 1 --dir data >window.log 2>&1 &
EDITOR_PID=$!
trap 'xdotool mouseup 1 2>/dev/null || true; kill "$EDITOR_PID" 2>/dev/null || true; xvfb_stop' EXIT

WINDOW=$(xvfb_wait_window "Tavix Edit" || true)
if [ -z "$WINDOW" ]; then
  echo "no editor window" >&2
  cat window.log >&2
  exit 1
fi
if ! title=$(xvfb_wait_for_title "$WINDOW" "Tavix Edit - A1.mni"); then
  echo "the window is titled \"$title\", not showing A1.mni" >&2
  exit 1
fi
xdotool windowfocus --sync "$WINDOW"
xdotool mousemove --window "$WINDOW" 100 140
xdotool click 3
# The driver takes the pointer's place at once but the buttons one change a query: the right
# click must be over before the pointer moves on.
if ! xvfb_wait_for_picture "$WINDOW" brush.png shown.png; then
  echo "the right click on the grass did not show as the headless host shows it" >&2
  exit 1
fi
xdotool mousemove --window "$WINDOW" 200 100
xdotool mousedown 1
if ! title=$(xvfb_wait_for_title "$WINDOW" "Tavix Edit - A1.mni *"); then
  echo "the press made no stamp (the window is titled \"$title\")" >&2
  exit 1
fi
ROOT=$(xdotool search --maxdepth 0 --name "")
xdotool windowfocus "$ROOT"
sleep 1 # the focus change reaches the editor through the system's event queue
xdotool mousemove --window "$WINDOW" 420 300
sleep 0.5
xdotool mousemove 1279 1023
if ! xvfb_wait_for_picture "$WINDOW" released.png shown.png; then
  echo "after the focus went, the window shows $(xvfb_pixels_differing shown.png released.png) pixels" \
    "unlike a move with no button down ($(xvfb_pixels_differing shown.png held.png) unlike one with it down)" >&2
  mkdir -p "$BUILD_DIR/window_focus_failure"
  cp released.png held.png shown.png "$BUILD_DIR/window_focus_failure/"
  exit 1
fi
xdotool mouseup 1
echo "window focus loss: the held button was let go"
