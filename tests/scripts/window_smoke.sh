#!/usr/bin/env bash
# The window host under a virtual X display, driven by real X key and mouse events, must show
# exactly what the headless host's screenshots show for the same input.
# Usage: window_smoke.sh BUILD_DIR
set -euo pipefail
BUILD_DIR=$(cd "${1:?usage: window_smoke.sh BUILD_DIR}" && pwd)
source "$(dirname "$0")/xvfb_lib.bash"

xvfb_window_check "$BUILD_DIR" Xvfb xdotool import compare
work="$XVFB_TMP"

# The headless run: the same input as the X events below. The waits let a few passes of the
# main loop go by, as they do in the window between two X events.
cat >"$work/script.txt" <<'SCRIPT'
wait 10
screenshot start.png
key e
key right
key right
wait 10
screenshot keys.png
mouse 200 100
wait 4
mouse 200 100 l
wait 1
mouse 200 100
wait 4
mouse 639 479
wait 10
screenshot mouse.png
screenshot corner.png pointer brush
SCRIPT
status=0
(cd "$work" && "${REFERENCE[@]}" --dir data --headless --script script.txt) || status=$?
if [ "$status" -ne 3 ] && [ "$status" -ne 0 ]; then
  echo "headless run failed with status $status"
  exit 1
fi

xvfb_start
# The pointer waits outside the window (xvfb_start put it in a corner), so no pointer event
# reaches the window before the test moves it.
"${EDITOR[@]}" --scale 1 --dir "$work/data" >"$work/window.log" 2>&1 &
edit_pid=$!
trap 'kill -9 "$edit_pid" 2>/dev/null || true; xvfb_stop' EXIT

window=$(xvfb_wait_window "Tavix Edit" || true)
if [ -z "$window" ]; then
  echo "the window did not appear"
  cat "$work/window.log"
  exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$window")"
if [ "$WIDTH" -ne 640 ] || [ "$HEIGHT" -ne 480 ]; then
  echo "client area is ${WIDTH}x${HEIGHT}, expected 640x480 at scale 1"
  exit 1
fi

check() { # name: the window must come to show the headless screenshot name.png
  if [ ! -f "$work/$1.png" ]; then
    echo "the headless run wrote no $1.png"
    exit 1
  fi
  if ! xvfb_wait_for_picture "$window" "$work/$1.png" "$work/window-$1.png"; then
    echo "$1: the window shows $(xvfb_pixels_differing "$work/window-$1.png" "$work/$1.png") pixels unlike the headless screenshot"
    mkdir -p "$BUILD_DIR/window_smoke_failure"
    cp "$work/$1.png" "$work/window-$1.png" "$BUILD_DIR/window_smoke_failure/"
    exit 1
  fi
  echo "$1: same picture"
}

title_is() { # the window's title must come to be $1
  local shown
  if ! shown=$(xvfb_wait_for_title "$window" "$1"); then
    echo "the window is titled \"$shown\", expected \"$1\""
    exit 1
  fi
}

check start
title_is "Tavix Edit - A1.mni"
xdotool windowfocus --sync "$window"
xdotool key e Right Right
check keys
xdotool mousemove --window "$window" 200 100
xdotool click 1
title_is "Tavix Edit - A1.mni *" # the stamp is not saved yet
# Leaving the window holds the pointer at the client area's bottom-right pixel and stops
# drawing it, so the capture shows the screen alone.
xdotool mousemove 1279 1023
check mouse
# Back in the window on its bottom-right pixel: the pointer and the brush outline are drawn
# there, on the machine's last column and row.
xdotool mousemove --window "$window" 639 479
check corner
# Ctrl with a letter gives no text, only its control character: Ctrl+Z takes the stamp back to
# the saved level, Ctrl+Y brings it again.
xdotool windowfocus --sync "$window"
xdotool key ctrl+z
title_is "Tavix Edit - A1.mni"
xdotool key ctrl+y
title_is "Tavix Edit - A1.mni *"

if ! kill -0 "$edit_pid" 2>/dev/null; then
  echo "the editor ended early"
  cat "$work/window.log"
  exit 1
fi
