#!/usr/bin/env bash
# Runs a Windows program of the cross-build under wine: the test runner and the build use it
# as their emulator. Wine keeps its state in WINEPREFIX; unless the caller chose one, that is
# a directory of this user's in the temporary directory, never the home directory.
# TAVIX_WINE_OWN_SESSION=1: wait for the programs before to end, see below.
# Usage: wine-run.sh PROGRAM.exe [ARGS...]
set -euo pipefail
export WINEPREFIX="${WINEPREFIX:-${TMPDIR:-/tmp}/tavix-wine-$(id -u)}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}" # no offer to install .NET or Gecko
WINE=$(command -v wine || command -v wine64)
# A prefix is ready when wine's own system files are in it; on a busy machine a first set-up
# can end without them, so it is tried again.
prefix_ready() { [ -f "$WINEPREFIX/system.reg" ] && [ -f "$WINEPREFIX/drive_c/windows/system32/kernel32.dll" ]; }
if ! prefix_ready; then
  mkdir -p "$WINEPREFIX"
  # Programs started together must not each set the prefix up.
  (
    flock 9
    for attempt in 1 2 3; do
      prefix_ready && break
      DISPLAY= "$WINE" wineboot --init >/dev/null 2>&1 || true
      wineserver -w 2>/dev/null || true
    done
  ) 9>"$WINEPREFIX/.tavix-setup.lock"
fi
# Wine binds its desktop to the display the first program of a session saw; a program that
# needs another display waits until the session before it has ended.
if [ -n "${TAVIX_WINE_OWN_SESSION:-}" ]; then wineserver -w 2>/dev/null || true; fi
exec "$WINE" "$@"
