#!/usr/bin/env bash
# Files dropped on the window as a file manager drops them (XDND under a virtual X display):
# a level of the folder opens, a level of another game folder opens in that folder, anything
# else leaves one line on the text line, as the headless host's drop step shows it. The
# window shows the program's icon.
# Usage: window_drop.sh BUILD_DIR
set -euo pipefail
BUILD_DIR=$(cd "$1" && pwd)
EDIT=(${TAVIX_RUNNER:+"$TAVIX_RUNNER"} "${TAVIX_EDIT:-$BUILD_DIR/src/host/tavix-edit}")
SAMPLEDATA="$BUILD_DIR/tools/sampledata/tavix-sampledata"
ICON_PROGRAM="$BUILD_DIR/tools/icon/tavix-icon"
source "$(dirname "$0")/xvfb_lib.bash"
xvfb_reference_program "${EDIT[@]}"
xvfb_require Xvfb xdotool import compare convert xprop python3
xvfb_require_window_host "${EDIT[@]}"
DROP="$(dirname "$0")/x_drop_file.py"

xvfb_scratch
work="$XVFB_TMP"
mkdir -p "$work/data" "$work/other"
"$SAMPLEDATA" "$work/data" >/dev/null
"$SAMPLEDATA" "$work/other" >/dev/null
cp "$work/other/C1.mni" "$work/other/B3.mni"

printf 'wait 10\ndrop data/B1.mni\nwait 10\ndrop data/tiles.mni\nwait 10\nscreenshot refused.png\n' >"$work/script.txt"
status=0
(cd "$work" && "${REFERENCE[@]}" --dir data --headless --script script.txt) || status=$?
[ "$status" -eq 3 ] || { echo "headless run failed with status $status"; exit 1; }

xvfb_start
"${EDIT[@]}" --scale 1 --dir "$work/data" >"$work/window.log" 2>&1 &
edit_pid=$!
trap 'kill -9 "$edit_pid" 2>/dev/null || true; xvfb_stop' EXIT
window=$(xvfb_wait_window "Tavix Edit" || true)
[ -n "$window" ] || { echo "the window did not appear"; cat "$work/window.log"; exit 1; }

title_is() {
  local shown
  shown=$(xvfb_wait_for_title "$window" "$1") || { echo "the window is titled \"$shown\", expected \"$1\""; exit 1; }
}
drop() {
  python3 "$DROP" "$window" "$1" || { echo "the window took no drop of $1"; exit 1; }
}

# The icon: the program's own picture in the sizes the host gives the system, as the window
# manager reads them (_NET_WM_ICON): 48 x 48 from SDL, 32 x 32 and 16 x 16 from Win32.
xprop -id "$window" _NET_WM_ICON >"$work/icon.txt" 2>&1 || true
grep -q -E "Icon \((48 x 48|32 x 32)\)" "$work/icon.txt" || { echo "the window has no icon"; head -3 "$work/icon.txt"; exit 1; }
echo "icon: $(grep -o -E 'Icon \([0-9]+ x [0-9]+\)' "$work/icon.txt" | tr '\n' ' ')"
# Its first picture is pixel for pixel the one tavix-icon draws at that size for the packages.
xprop -id "$window" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr -d ' ' | tr ',' '\n' >"$work/icon.numbers"
size=$(head -n 1 "$work/icon.numbers")
mkdir -p "$work/icons"
"$ICON_PROGRAM" "$work/icons" >/dev/null
convert "$work/icons/tavix-edit-$size.png" -depth 8 rgb:- | od -An -tu1 -v | tr -s ' ' '\n' | sed '/^$/d' |
  paste - - - | awk '{ printf "%.0f\n", 4278190080 + $1 * 65536 + $2 * 256 + $3 }' >"$work/icon.expected"
# Under wine the icon reaches X with red and blue exchanged (seen with wine 8): there either
# order counts as the picture.
either_order() {
  if [ -z "${TAVIX_RUNNER:-}" ]; then cat; return; fi
  awk '{ v = $1 % 16777216; r = int(v / 65536); g = int(v / 256) % 256; b = v % 256
         printf "%.0f\n", ($1 - v) + (r < b ? b * 65536 + g * 256 + r : r * 65536 + g * 256 + b) }'
}
shown_icon() { sed -n "3,$((size * size + 2))p" "$work/icon.numbers" | either_order; }
expected_icon() { either_order <"$work/icon.expected"; }
cmp -s <(shown_icon) <(expected_icon) || { echo "the window's $size x $size icon is not the program's picture"; exit 1; }

title_is "Tavix Edit - A1.mni"
drop "$work/data/B1.mni"
title_is "Tavix Edit - B1.mni"
drop "$work/data/tiles.mni"
xvfb_expect_picture "$window" "$work/refused.png" "the refused drop" "$BUILD_DIR/window_drop_failure"
title_is "Tavix Edit - B1.mni"
xdotool windowfocus --sync "$window" key x # the key that ends the refusal's line
drop "$work/other/B3.mni"
title_is "Tavix Edit - B3.mni"
echo "drops: level opened, other folder's level opened, graphics file refused"
