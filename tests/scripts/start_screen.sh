#!/usr/bin/env bash
# The first start from a menu on an X server without the fonts SDL's message box needs, and
# without a folder chooser: the window shows the question on the editor's own screen (the
# headless host's picture of it), a click on "choose a folder" and a typed path open that
# folder (its name beyond ASCII, as typed), the S key opens the sample levels, and both
# choices are remembered.
# Usage: start_screen.sh BUILD_DIR
set -euo pipefail
BUILD_DIR=$(cd "$1" && pwd)
SAMPLEDATA="$BUILD_DIR/tools/sampledata/tavix-sampledata"
source "$(dirname "$0")/xvfb_lib.bash"

xvfb_require Xvfb xdotool import compare
xvfb_require_window_host "$BUILD_DIR/src/host/tavix-edit"

xvfb_scratch
work="$XVFB_TMP"
# Installed as the Windows archive lays it out: the sample data beside the program.
game="$work/game-"$'\xc3\xa4' # "game-ä"
mkdir -p "$work/bin" "$work/empty" "$work/no-chooser" "$work/stub-chooser" "$game"
cp "$BUILD_DIR/src/host/tavix-edit" "$work/bin/"
"$SAMPLEDATA" "$work/bin/sample-data" >/dev/null
"$SAMPLEDATA" "$game" >/dev/null
printf '#!/bin/sh\nexit 1\n' >"$work/stub-chooser/kdialog" # a chooser, never asked here
chmod +x "$work/stub-chooser/kdialog"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share"
remembered="$XDG_CONFIG_HOME/tavix-edit/game-folder"

# The question as the headless host draws it.
printf 'wait 5\nscreenshot question.png\nkey q\n' >"$work/question.txt"
(cd "$work" && PATH="$work/no-chooser" "$work/bin/tavix-edit" --headless \
  --script question.txt --choose-folder)

# Large enough for scale 2, so a window at the --scale 1 asked for shows that it was heeded.
xvfb_start 1400x1050 -fp built-ins
edit_pid=""
trap 'if [ -n "$edit_pid" ]; then kill -9 "$edit_pid" 2>/dev/null || true; fi; xvfb_stop' EXIT

start() { # PATH for the program, then its options: starts it and waits for its window
  local path=$1
  shift
  (cd "$work/empty" && PATH="$path" exec "$work/bin/tavix-edit" --scale 1 "$@") >"$work/window.log" 2>&1 &
  edit_pid=$!
  window=$(xvfb_wait_window "Tavix Edit" || true)
  if [ -z "$window" ]; then
    echo "the window did not appear"
    cat "$work/window.log"
    exit 1
  fi
}
title_is() {
  local shown
  if ! shown=$(xvfb_wait_for_title "$window" "$1"); then
    echo "the window is titled \"$shown\", expected \"$1\""
    cat "$work/window.log"
    exit 1
  fi
}
stop() {
  kill "$edit_pid" 2>/dev/null || true
  wait "$edit_pid" 2>/dev/null || true
  edit_pid=""
}

# Asked again, with no chooser: the own screen, answered by a click and a typed path.
start "$work/no-chooser" --choose-folder
xvfb_expect_picture "$window" "$work/question.png" "the question" "$BUILD_DIR/start_screen_failure"
echo "question: same picture"
xdotool mousemove --window "$window" 60 120 click 1 # row 8: "C   choose a folder"
sleep 0.5
xdotool windowfocus --sync "$window"
LC_ALL=C.UTF-8 xdotool type --delay 20 "$game" # xdotool reads its text in the locale
xdotool key Return
title_is "Tavix Edit - A1.mni"
[ "$(cat "$remembered")" = "$game" ] || { echo "the typed folder was not remembered"; exit 1; }
stop
echo "a click and a typed path open the folder"

# The first start: the box cannot be shown on this server, so the own screen asks.
rm -rf "$XDG_CONFIG_HOME"
start "$work/stub-chooser"
sleep 1
xdotool windowfocus --sync "$window"
xdotool key s
title_is "Tavix Edit - A1.mni"
[ "$(cat "$remembered")" = "$XDG_DATA_HOME/tavix-edit/sample-data" ] ||
  { echo "the sample levels were not remembered"; exit 1; }
stop
echo "the S key opens the sample levels"

# The next start opens them at once.
start "$work/stub-chooser"
title_is "Tavix Edit - A1.mni"
stop
echo "the sample choice is remembered"

# A level file with no game files beside it, from a desktop start (no terminal) on this
# server where no box can be shown: the refusal is told on the own screen, then status 2.
mkdir -p "$work/lone"
cp "$game/B1.mni" "$work/lone/B3.mni"
start "$work/stub-chooser" "$work/lone/B3.mni"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq 640 ] && [ "$HEIGHT" -eq 480 ] ||
  { echo "the refusal's window is ${WIDTH}x${HEIGHT}, expected 640x480 (--scale 1)"; exit 1; }
sleep 1
xdotool windowfocus --sync "$window"
xdotool key x
status=0
wait "$edit_pid" || status=$?
edit_pid=""
[ "$status" -eq 2 ] || { echo "the refused level file ended with $status, expected 2"; cat "$work/window.log"; exit 1; }
grep -q "lone holds no tiles.mni" "$work/window.log" || { echo "stderr does not name tiles.mni"; cat "$work/window.log"; exit 1; }
echo "a refused level file is told on the own screen"
