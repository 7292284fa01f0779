#!/usr/bin/env bash
# --version and --help of the Windows programs under wine: the native check's
# tests/scripts/program_version.sh.
# Usage: program_version.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/wine_lib.bash"
wine_console_check program_version "$@"
