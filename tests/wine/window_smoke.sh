#!/usr/bin/env bash
# The Win32 window host under wine in a virtual X display, driven by X key and mouse
# events, shows what the headless host shows for the same input: the same check as the
# native build's tests/scripts/window_smoke.sh.
# Usage: window_smoke.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR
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
bash "$(dirname "$0")/../scripts/window_smoke.sh" "$NATIVE_BUILD"
