#!/usr/bin/env bash
# The first start from a menu on a desktop with a folder chooser, on an X server that has the
# fonts SDL's message box needs (a blank one this check writes): the box asks, Return picks
# the chooser, whose folder opens and is remembered, and Escape or the box's close button
# quits. Without a chooser the editor's own screen asks instead, and no box. A level file
# refused from such a start is told in a box, and the run ends with status 2; a headless run
# tells it on stderr, box or no box.
# Usage: start_box.sh BUILD_DIR
set -euo pipefail
BUILD_DIR=$(cd "$1" && pwd)
source "$(dirname "$0")/xvfb_lib.bash"

xvfb_require Xvfb xdotool xwininfo pkill python3
xvfb_require_window_host "$BUILD_DIR/src/host/tavix-edit"
xvfb_scratch
work="$XVFB_TMP"
game="$work/my game"
mkdir -p "$work/fonts" "$work/chooser" "$work/no-chooser" "$work/empty" "$game" "$work/lone"
"$BUILD_DIR/tools/sampledata/tavix-sampledata" "$game" >/dev/null
cp "$game/B1.mni" "$work/lone/B3.mni"
# The box asks for a 12-point medium roman font; the server's built-in ones are semicondensed.
{
  printf 'STARTFONT 2.1\nFONT -misc-blank-medium-r-normal--13-120-75-75-c-80-iso8859-1\n'
  printf 'SIZE 12 75 75\nFONTBOUNDINGBOX 8 13 0 -2\nSTARTPROPERTIES 3\nFONT_ASCENT 11\n'
  printf 'FONT_DESCENT 2\nDEFAULT_CHAR 32\nENDPROPERTIES\nCHARS 1\nSTARTCHAR space\nENCODING 32\n'
  printf 'SWIDTH 500 0\nDWIDTH 8 0\nBBX 8 13 0 -2\nBITMAP\n'
  printf '00\n%.0s' $(seq 13)
  printf 'ENDCHAR\nENDFONT\n'
} >"$work/fonts/blank.bdf"
printf '1\nblank.bdf -misc-blank-medium-r-normal--13-120-75-75-c-80-iso8859-1\n' >"$work/fonts/fonts.dir"
# The chooser writes what it was given and picks the game's folder.
printf '#!/bin/sh\necho "$@" > "%s/chooser-arguments"\necho "%s"\n' "$work" "$game" >"$work/chooser/kdialog"
chmod +x "$work/chooser/kdialog"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share"
remembered="$XDG_CONFIG_HOME/tavix-edit/game-folder"

xvfb_start 1280x1024 -fp "$work/fonts,built-ins"
edit_pid=""
# SDL shows its box from a process of its own, a child of the editor: it goes with the editor.
stop() {
  if [ -n "$edit_pid" ]; then
    pkill -KILL -P "$edit_pid" 2>/dev/null || true
    kill -KILL "$edit_pid" 2>/dev/null || true
    wait "$edit_pid" 2>/dev/null || true
    edit_pid=""
  fi
}
trap 'stop; xvfb_stop' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  cat "$work/window.log"
  failures=$((failures + 1))
}

start() { # PATH for the program, then its arguments
  local path=$1
  shift
  (cd "$work/empty" && PATH="$path" exec "$BUILD_DIR/src/host/tavix-edit" --scale 1 "$@") >"$work/window.log" 2>&1 &
  edit_pid=$!
}
# The box has no class, unlike the editor's window, and xdotool cannot read its UTF-8 name.
box_ids() { xwininfo -root -tree | awk '/"Tavix Edit": \(\)/ { print $1 }'; }
wait_box() { # prints the box's id once it is there; fails after 20 s
  local tries id
  for tries in $(seq 1 100); do
    id=$(box_ids | head -n 1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.2
  done
  return 1
}
press() { # the key $2 in the box $1
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key --window "$1" "$2"
}
ended_with() { # waits up to 20 s for the run to end; true when its status is $1
  local tries status=0
  for tries in $(seq 1 100); do
    kill -0 "$edit_pid" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$edit_pid" 2>/dev/null; then
    stop
    echo "the run did not end"
    return 1
  fi
  wait "$edit_pid" || status=$?
  edit_pid=""
  [ "$status" -eq "$1" ] || { echo "the run ended with status $status, expected $1"; return 1; }
}

# Return: the chooser's folder opens and is remembered.
start "$work/chooser"
if box=$(wait_box); then
  press "$box" Return
  if window=$(xvfb_wait_window "Tavix Edit - A1.mni") && [ -n "$window" ]; then
    [ "$(cat "$remembered" 2>/dev/null)" = "$game" ] || fail "the chosen folder was not remembered"
    [ "$(cat "$work/chooser-arguments" 2>/dev/null)" = \
      "--title Choose the game's folder --getexistingdirectory ." ] ||
      fail "the chooser was given \"$(cat "$work/chooser-arguments" 2>/dev/null)\""
  else
    fail "after Return in the box, no editor on the chosen folder"
  fi
else
  fail "no box asked for the game's folder"
fi
stop

# Escape: the run ends at once, as a quit, with nothing remembered.
rm -rf "$XDG_CONFIG_HOME" "$work/chooser-arguments"
start "$work/chooser"
if box=$(wait_box); then
  press "$box" Escape
  ended_with 0 || fail "Escape in the box did not quit"
  [ ! -e "$remembered" ] || fail "a folder was remembered after Escape"
  [ ! -e "$work/chooser-arguments" ] || fail "the chooser ran after Escape"
else
  fail "no box asked for the game's folder the second time"
fi
stop

# The box's close button, as the window manager sends it: a quit too.
start "$work/chooser"
if box=$(wait_box); then
  python3 "$(dirname "$0")/x_close_window.py" "$box"
  ended_with 0 || fail "closing the box did not quit"
  [ ! -e "$remembered" ] || fail "a folder was remembered after the box was closed"
else
  fail "no box asked for the game's folder the third time"
fi
stop

# No chooser: the editor's own screen asks, and no box.
start "$work/no-chooser"
if window=$(xvfb_wait_window "Tavix Edit") && [ -n "$window" ]; then
  sleep 1
  [ -z "$(box_ids)" ] || fail "a box asked though no chooser can answer it"
  [ "$(xdotool getwindowname "$window")" = "Tavix Edit" ] ||
    fail "without a chooser the window shows \"$(xdotool getwindowname "$window")\""
else
  fail "without a chooser no window asked"
fi
stop

# A level file with no game files beside it: the refusal in a box, then status 2.
start "$work/chooser" "$work/lone/B3.mni"
if box=$(wait_box); then
  press "$box" Return
  ended_with 2 || fail "the refused level file's run"
  [ -z "$(xdotool search --name "Tavix Edit" 2>/dev/null)" ] || fail "the refusal opened the editor's window"
  ! grep -q "holds no" "$work/window.log" || fail "the refusal told in the box went to stderr too"
else
  fail "the refused level file was not told in a box"
fi
stop

# The same file in a headless run: one line on stderr, with no box even where one could show.
printf 'wait 1\n' >"$work/script.txt"
start "$work/chooser" --headless --script "$work/script.txt" "$work/lone/B3.mni"
ended_with 2 || fail "the refused level file's headless run"
[ -z "$(box_ids)" ] || fail "the headless run showed a box"
grep -q "lone holds no tiles.mni" "$work/window.log" || fail "the headless refusal is not on stderr"
stop

[ "$failures" -eq 0 ] || exit 1
echo "the start box asks, the chooser answers, Escape quits, a refusal is told in a box"
