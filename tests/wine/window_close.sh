#!/usr/bin/env bash
# Closing the Win32 window under wine asks to quit as Esc does, as the native build's
# tests/scripts/window_close.sh checks.
# Usage: window_close.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/wine_lib.bash"
wine_window_check window_close "$@"
