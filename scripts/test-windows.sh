#!/usr/bin/env bash
# Runs the Windows build's tests under wine, with a wine prefix made for this run in the
# temporary directory and removed afterwards.
# Usage: test-windows.sh WINDOWS_BUILD_DIR JOBS
set -euo pipefail
BUILD_DIR=${1:?usage: test-windows.sh WINDOWS_BUILD_DIR JOBS}
JOBS=${2:-2}
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tavix-wine.XXXXXX")
export WINEPREFIX
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
# The prefix is set up once, before the tests start, and its server is kept running for the
# whole run: a wine program that starts while the server of the prefix is shutting down (it
# does so a few seconds after its last program ended) fails with status 1 before the program
# runs, which tests starting programs side by side meet now and then.
# Wine's own service programs start with the first program of a server and live as long as
# it does; started here, they hold no test's output open, so no test waits for them.
bash "$(dirname "$0")/wine-run.sh" wineboot --init </dev/null >/dev/null 2>&1
wineserver -w
wineserver -p
bash "$(dirname "$0")/wine-run.sh" wineboot </dev/null >/dev/null 2>&1
cd "$BUILD_DIR"
ctest --output-on-failure -j "$JOBS"
