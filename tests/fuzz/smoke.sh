#!/usr/bin/env bash
# Runs every fuzz target for a bounded time from its seed corpus.
# usage: smoke.sh BIN_DIR CORPUS_DIR SECONDS [FINDINGS_DIR]
# A crash, a sanitizer report, a leak or a hang (one input over 10 s) fails
# the run. The input behind it is kept in FINDINGS_DIR (default: findings
# beside BIN_DIR) as <target>-crash-<sha1> (or -leak-, -timeout-, -oom-),
# named in the log and printed there in base64, with the target's log
# beside it; each target's earlier findings are cleared when it starts.
set -euo pipefail
if [ $# -lt 3 ] || [ $# -gt 4 ]; then
  echo "usage: $0 BIN_DIR CORPUS_DIR SECONDS [FINDINGS_DIR]" >&2
  exit 2
fi
bin="$(cd "$1" && pwd)"; corpus="$(cd "$2" && pwd)"; seconds="$3"
findings="${4:-$bin/../findings}"
mkdir -p "$findings"
findings="$(cd "$findings" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
# Printed in full up to this size; a longer input is cut in the log only.
shown_bytes=65536

# report_findings TARGET: names and prints every input kept for the target;
# their paths are left in $kept_files.
report_findings() {
  local target="$1" file size
  kept_files=""
  for file in "$findings/$target"-*; do
    [ -f "$file" ] || continue
    kept_files="$kept_files $file"
    size="$(stat -c %s "$file")"
    echo "fuzz: $target finding kept: $file ($size bytes)" >&2
    echo "fuzz: reproduce with: $bin/korvex_fuzz_$target $file" >&2
    echo "----- base64 of $(basename "$file")$([ "$size" -gt "$shown_bytes" ] && echo ", first $shown_bytes bytes")" >&2
    head -c "$shown_bytes" "$file" | base64 >&2
    echo "----- end of $(basename "$file")" >&2
  done
  if [ -z "$kept_files" ]; then
    kept_files=" no kept input (the failure above is not tied to one input)"
  fi
}

status=0
for seeds in "$corpus"/*/; do
  target="$(basename "$seeds")"
  exe="$bin/korvex_fuzz_$target"
  if [ ! -x "$exe" ]; then
    echo "fuzz: $exe is missing" >&2
    status=1
    continue
  fi
  rm -f "$findings/$target"-*
  # New inputs go to a scratch folder, never into the committed seeds.
  mkdir -p "$work/$target"
  log="$findings/$target.log"
  echo "== fuzz $target for ${seconds}s"
  if ! (cd "$work" && "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/$target-" -print_final_stats=1 "$work/$target" "$seeds" 2>"$log"); then
    tail -n 60 "$log" >&2
    report_findings "$target"
    echo "fuzz: $target FAILED on$kept_files (log: $log)" >&2
    status=1
  else
    grep -E '^stat::number_of_executed_units|^Done' "$log" || true
    rm -f "$log"
  fi
done
exit $status
