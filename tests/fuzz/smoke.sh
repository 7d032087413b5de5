#!/usr/bin/env bash
# Runs every fuzz target for a bounded time from its seed corpus.
# usage: smoke.sh BIN_DIR CORPUS_DIR SECONDS
# A crash, a sanitizer report or a hang (one input over 10 s) fails the run;
# leaks are not checked.
set -euo pipefail
if [ $# -ne 3 ]; then
  echo "usage: $0 BIN_DIR CORPUS_DIR SECONDS" >&2
  exit 2
fi
bin="$(cd "$1" && pwd)"; corpus="$(cd "$2" && pwd)"; seconds="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"

status=0
for seeds in "$corpus"/*/; do
  target="$(basename "$seeds")"
  exe="$bin/korvex_fuzz_$target"
  if [ ! -x "$exe" ]; then
    echo "fuzz: $exe is missing" >&2
    status=1
    continue
  fi
  # New inputs go to a scratch folder, never into the committed seeds.
  mkdir -p "$work/$target"
  echo "== fuzz $target for ${seconds}s"
  if ! (cd "$work" && "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "$work/$target" "$seeds" 2>"$work/$target.log"); then
    tail -n 60 "$work/$target.log" >&2
    echo "fuzz: $target FAILED" >&2
    status=1
  else
    grep -E '^stat::number_of_executed_units|^Done' "$work/$target.log" || true
  fi
done
exit $status
