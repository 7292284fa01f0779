#!/usr/bin/env bash
# The Win32 window host under wine in a virtual X display, driven by X key and mouse
# events, shows what the headless host shows for the same input: the same check as the
# native build's tests/scripts/window_smoke.sh.
# Usage: window_smoke.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/wine_lib.bash"
wine_window_check window_smoke "$@"
