#!/usr/bin/env bash
# "T" as a user sets it up the first time: the test command typed at "Test Command: " is kept
# in the settings folder and started for real, here Debian's DOSBox under Xvfb with the
# guide's kind of command. DOSBox writes the game folder's listing and the episode and level
# it was given into a folder of the test's, so both show that they reached the emulator.
# Usage: test_run_emulator.sh BUILD_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd)
source "$(dirname "$0")/xvfb_lib.bash"
xvfb_require Xvfb xdotool dosbox
xvfb_scratch
work="$XVFB_TMP"
# Blanks and a quote in the folder's name must reach the emulator as they are.
game="$work/my game's folder"
mkdir -p "$game" "$work/out" "$work/home"
"$BUILD_DIR/tools/sampledata/tavix-sampledata" "$game" >/dev/null
cp "$game/B1.mni" "$game/B3.mni"
xvfb_start
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

command="dosbox -c 'mount c \"%d\"' -c 'mount d \"$work/out\"' -c c: -c 'dir > d:\\listing.txt'"
command+=" -c 'echo %e %l > d:\\level.txt' -c exit"
printf 'wait 8\nkey l\nline 2\nline 3\nwait 4\nkey t\nline %s\nwait 8\n' "$command" >"$work/script"
status=0
(cd "$work" && env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" SDL_AUDIODRIVER=dummy \
  "$BUILD_DIR/src/host/tavix-edit" --dir "$game" --headless --script script) >"$work/edit.log" 2>&1 || status=$?
[ "$status" -eq 3 ] || { fail "tavix-edit ended with status $status"; cat "$work/edit.log"; }
[ "$(cat "$work/home/.config/tavix-edit/test-command" 2>/dev/null)" = "$command" ] ||
  fail "the test command is not kept in the settings folder"

# Detached: the editor has ended by now; the emulator goes on until its commands are done.
for tries in $(seq 1 300); do
  [ -s "$work/out/LEVEL.TXT" ] && break
  sleep 0.1
done
grep -q 'TILES    MNI' "$work/out/LISTING.TXT" 2>/dev/null || fail "DOSBox did not list the game folder"
grep -q 'B3       MNI' "$work/out/LISTING.TXT" 2>/dev/null || fail "DOSBox's listing lacks the level"
[ "$(tr -d '\r' <"$work/out/LEVEL.TXT" 2>/dev/null)" = "2 3" ] || fail "DOSBox was not given episode 2 level 3"

# A program that is not there: the editor says so and goes on.
printf 'wait 8\nkey t\nwait 4\ndump state.json\n' >"$work/script2"
printf 'no-such-emulator-here %%f\n' >"$work/home/.config/tavix-edit/test-command"
(cd "$work" && env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
  "$BUILD_DIR/src/host/tavix-edit" --dir "$game" --headless --script script2 >/dev/null 2>&1)
[ $? -eq 3 ] || fail "tavix-edit did not go on after a missing test program"
grep -q 'Not Found: no-such-emulator-here' "$work/state.json" || fail "the text line does not say the program is missing"
[ "$failures" -eq 0 ] || exit 1
echo "the test command started DOSBox on the game folder and level 2 3"
