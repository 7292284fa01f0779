#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages the build and the tests need that are missing.
# Usage: install-deps.sh [windows|web]   (what the Windows cross-build or the web build and
# its browser tests need besides)
set -euo pipefail
if [ "${1:-}" = "windows" ]; then
  packages=(
    g++-mingw-w64-x86-64-posix libz-mingw-w64-dev   # the cross-compiler and zlib for it
    wine wine64                                      # runs the Windows programs in the tests
    zip
    nsis   # makensis: the installer
  )
elif [ "${1:-}" = "web" ]; then
  packages=(emscripten node-acorn chromium python3)   # acorn: read by the compiler
  if ! command -v node >/dev/null; then packages+=(nodejs); fi
  if ! command -v npm >/dev/null; then packages+=(npm); fi
else
packages=(
  cmake make g++ clang pkg-config python3
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev zlib1g-dev libpng-dev   # libpng: the guide's picture check decodes PNG
  libtinyxml2-dev
  nlohmann-json3-dev   # Tiled's JSON maps, tilesets, worlds and project files
  tiled   # Tiled and tmxrasterizer check the level tool's maps
  console-setup-linux   # the 8 x 16 console font compiled into the program
  xvfb xdotool x11-apps imagemagick   # window-host tests under a virtual X display
  x11-utils procps   # xwininfo finds the start box, which xdotool cannot name; pkill ends it
  dosbox   # the test command "T" starts, in its test
  dpkg-dev lintian desktop-file-utils man-db   # the Debian package and its checks
  shared-mime-info xdg-utils libglib2.0-bin   # the level files' type: the database, xdg-mime, gio
  python3-markdown   # the guide's HTML page
  python3 ninja-build   # make mutate
  clang-format   # the code_format test: every file as .clang-format has it
  strace   # save_flushes.sh: a save flushes its data and its folder
)
fi
missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
