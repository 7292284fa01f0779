#!/usr/bin/env bash
# The window host under a virtual X display, driven by real X key events: the help page
# opens and closes, Esc asks to quit, "Y" ends the program with status 0. With
# TAVIX_QUIT_BY=close the window's close button asks instead, as a window manager sends it.
# Usage: window_quit.sh BUILD_DIR
set -euo pipefail

BUILD_DIR=$(cd "${1:?usage: window_quit.sh BUILD_DIR}" && pwd)
source "$(dirname "$0")/xvfb_lib.bash"

xvfb_window_check "$BUILD_DIR" Xvfb xdotool import compare
DATA="$XVFB_TMP/data"

# The pictures the window has to show, made by the headless host from the same data.
cd "$XVFB_TMP"
printf 'key h\nwait 8\nscreenshot help.png\n' >help.script
printf 'key esc\nline Y\nwait 8\nscreenshot exit.png\n' >exit.script
"${REFERENCE[@]}" --headless --script help.script --dir "$DATA" || true
"${REFERENCE[@]}" --headless --script exit.script --dir "$DATA" || true
[ -s help.png ] && [ -s exit.png ] || { echo "headless screenshots missing" >&2; exit 1; }

xvfb_start
timeout 120 "${EDITOR[@]}" --scale 1 --dir "$DATA" &
EDITOR_PID=$!
trap 'kill "$EDITOR_PID" 2>/dev/null || true; xvfb_stop' EXIT

WINDOW=$(xvfb_wait_window "Tavix Edit")
[ -n "$WINDOW" ] || { echo "no editor window" >&2; exit 1; }
xdotool windowfocus --sync "$WINDOW"

xdotool key h
xvfb_wait_for_picture "$WINDOW" help.png shown.png || { echo "the help page did not appear" >&2; exit 1; }
xdotool key space
if [ "${TAVIX_QUIT_BY:-esc}" = "close" ]; then
  python3 "$(dirname "$0")/x_close_window.py" "$WINDOW"
else
  xdotool key Escape
fi
xdotool type Y
xdotool key Return
xvfb_wait_for_picture "$WINDOW" exit.png shown.png || { echo "the exit screen did not appear" >&2; exit 1; }
xdotool key x

STATUS=0
wait "$EDITOR_PID" || STATUS=$?
if [ "$STATUS" -ne 0 ]; then
  echo "tavix-edit ended with status $STATUS" >&2
  exit 1
fi
echo "window quit: ok"
