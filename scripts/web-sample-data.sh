#!/usr/bin/env bash
# Writes the sample data set into the web page's folder with a list of its files, which the
# page reads to fetch them.
# Usage: web-sample-data.sh SAMPLEDATA_PROGRAM DIR
set -euo pipefail
program=$1
dir=$2
rm -rf "$dir"
mkdir -p "$dir"
"$program" "$dir" >/dev/null
(cd "$dir" && find . -maxdepth 1 -type f ! -name files.txt -printf '%f\n' | LC_ALL=C sort >files.txt)
