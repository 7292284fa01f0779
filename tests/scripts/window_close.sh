#!/usr/bin/env bash
# Closing the window asks to quit as Esc does: the close request a window manager sends for
# the close button, then "Y", ends the program with status 0.
# Usage: window_close.sh BUILD_DIR
set -euo pipefail
TAVIX_QUIT_BY=close exec bash "$(dirname "$0")/window_quit.sh" "$@"
