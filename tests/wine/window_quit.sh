#!/usr/bin/env bash
# The Win32 window host under wine: the help page opens and closes, Esc and "Y" end the
# program with status 0: the same check as the native build's tests/scripts/window_quit.sh.
# Usage: window_quit.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/wine_lib.bash"
wine_setup "$@"
export TAVIX_RUNNER="$WINE_RUN"
export TAVIX_EDIT="$WIN_BUILD/src/host/tavix-edit.exe"
# Wine binds its desktop to the display the first program of a session saw: the headless
# pictures come from the native program (same_as_native.sh checks that both give the same
# ones), and every Windows program here starts a session of its own.
export TAVIX_REFERENCE_EDIT="$NATIVE_BUILD/src/host/tavix-edit"
export TAVIX_WINE_OWN_SESSION=1
wine_own_prefix
bash "$(dirname "$0")/../scripts/window_quit.sh" "$NATIVE_BUILD"
