#!/usr/bin/env bash
# tavix-edit's exit statuses and messages from the console build (tavix-edit.com) under
# wine: the same check as the native build's tests/scripts/exit_status.sh.
# Usage: exit_status.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/wine_lib.bash"
wine_console_check exit_status "$@"
