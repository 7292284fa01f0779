#!/usr/bin/env bash
# Runs every fuzz target in BUILD/fuzz for SECONDS each, from its seed corpus in fuzz/corpus,
# and prints the inputs it ran per second.
set -euo pipefail
build=$1
seconds=${2:-20}
root=$(cd "$(dirname "$0")/.." && pwd)
shopt -s nullglob
ran=0
for target in "$build"/fuzz/*_fuzz; do
  name=$(basename "$target")
  corpus=$(mktemp -d)
  if [ -d "$root/fuzz/corpus/$name" ]; then cp -r "$root/fuzz/corpus/$name/." "$corpus/"; fi
  # The level targets also start from real levels of every width.
  case "$name" in level_*) cp "$root/fuzz/corpus/levels/"* "$corpus/" ;; esac
  echo "fuzzing $name for ${seconds}s"
  log="$corpus.log"
  status=0
  "$target" -max_total_time="$seconds" -rss_limit_mb=4096 -print_final_stats=1 "$corpus" >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then tail -n 60 "$log"; fi
  grep -E 'stat::number_of_executed_units|stat::average_exec_per_sec' "$log" || true
  rm -rf "$corpus" "$log"
  if [ "$status" -ne 0 ]; then echo "$name failed"; exit "$status"; fi
  ran=$((ran + 1))
done
echo "fuzz targets run: $ran"
