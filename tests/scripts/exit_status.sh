#!/usr/bin/env bash
# tavix-edit's exit statuses and messages: 0 the program ended on its own, 2 a bad option or
# script line (named on stderr), 3 the headless script ran out.
# Usage: exit_status.sh BUILD_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd)
# TAVIX_RUNNER (an emulator) and TAVIX_EDIT may name other programs, as the Windows build's
# checks under wine do.
EDIT=(${TAVIX_RUNNER:+"$TAVIX_RUNNER"} "${TAVIX_EDIT:-$BUILD_DIR/src/host/tavix-edit}")
SAMPLEDATA="$BUILD_DIR/tools/sampledata/tavix-sampledata"
work=$(mktemp -d "${TMPDIR:-/tmp}/tavix-exit.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/empty"
"$SAMPLEDATA" "$work/data" >/dev/null
failures=0

# expect STATUS STDERR_PATTERN ARGS...: runs the program in $work.
expect() {
  local want=$1 pattern=$2 got
  shift 2
  (cd "$work" && "${EDIT[@]}" "$@") >"$work/out" 2>"$work/err"
  got=$?
  if [ "$got" -ne "$want" ]; then
    echo "FAIL: tavix-edit $* exited $got, expected $want"; cat "$work/err"; failures=$((failures + 1))
  elif [ -n "$pattern" ] && ! grep -q -- "$pattern" "$work/err"; then
    echo "FAIL: tavix-edit $*: stderr lacks '$pattern'"; cat "$work/err"; failures=$((failures + 1))
  fi
}

script() { # name, then the lines of a script file
  local name=$1
  shift
  printf '%s\n' "$@" >"$work/$name"
}

expect 0 "" --help
grep -q -- "--headless --script FILE" "$work/out" || { echo "FAIL: --help lists no options"; failures=$((failures + 1)); }
expect 2 "unknown option --bogus" --bogus
expect 2 "no such folder" --dir "$work/missing" --headless --script s
expect 2 "not a directory" --dir "$work/data/A1.mni" --headless --script s
# Options that only cannot go together: the reason alone, on one line.
expect 2 "more than one level file" data/A1.mni data/B1.mni
[ "$(wc -l <"$work/err")" -eq 1 ] || { echo "FAIL: two level files: not one line"; cat "$work/err"; failures=$((failures + 1)); }
expect 2 "choose-folder asks for the folder" --choose-folder data/A1.mni
[ "$(wc -l <"$work/err")" -eq 1 ] || { echo "FAIL: --choose-folder with a file: not one line"; cat "$work/err"; failures=$((failures + 1)); }
expect 2 "needs --script" --headless
expect 2 "cannot read script" --headless --script "$work/no-such-script"

script bad.txt "key a" "# fine" "mouse 1 two"
expect 2 "script line 3: .*mouse 1 two" --dir data --headless --script bad.txt

# The script running out while the editor waits for keys.
script out.txt "wait 3" "dump state.json"
expect 3 "" --dir data --headless --script out.txt
grep -q '"editmode": "TILES"' "$work/state.json" || { echo "FAIL: no dump in the start directory"; failures=$((failures + 1)); }

# The program ending on its own: quit, a missing resource file, no mouse.
script quit.txt "key q" "line y" "key x"
expect 0 "" --dir data --headless --script quit.txt
script anykey.txt "wait 2" "screenshot shot.png" "dump state.json" "key x"
expect 0 "" --dir empty --headless --script anykey.txt
grep -q 'not found' "$work/state.json" || { echo "FAIL: no missing-file message"; failures=$((failures + 1)); }
expect 0 "" --dir data --no-mouse --headless --script anykey.txt
grep -q 'No mouse was detected' "$work/state.json" || { echo "FAIL: no no-mouse message"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "all exit statuses as expected"
exit $((failures > 0))
