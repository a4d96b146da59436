#!/usr/bin/env bash
# soak.sh [LEVELS] [VELORUN] [SEED]: plays LEVELS levels (default 500) in a row in one process with the
# scripted player (`velorun --headless --autoplay --levels LEVELS`), through every screen and transition,
# and checks that
#   - the run exits 0 with one line per level, every race finished (a place of 1 or more);
#   - resident memory (each line's rssKb, taken as the level ends) grows by at most 5 % from the end of
#     level 50 to the end of the run (only checked on runs longer than 50 levels);
#   - a sanitizer build reports no leak at exit (LeakSanitizer).
# It prints the memory figures. VELORUN defaults to build/release/velorun
# (./scripts/build.sh build/release Release -DVELORUN_TESTS=OFF); SEED to 11.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
levels=${1:-500}
velorun=${2:-$root/build/release/velorun}
seed=${3:-11}
# Levels played before memory is taken as settled.
warmup=50
allowed_growth_percent=5
if [[ ! -x $velorun ]]; then
  echo "soak: no game at $velorun (build it, or name it as the second argument)" >&2
  exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/velorun_soak.XXXXXX")
trap 'rm -rf "$work"' EXIT
out=$work/levels.jsonl
log=$work/stderr

# A leak found at exit fails the run; without a sanitizer the setting is not read.
export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
started=$SECONDS
status=0
"$velorun" --headless --autoplay --levels "$levels" --seed "$seed" --data-dir "$work/data" > "$out" 2> "$log" || status=$?
elapsed=$((SECONDS - started))

failures=0
fail() {
  echo "soak: $*" >&2
  failures=$((failures + 1))
}

if grep -q "LeakSanitizer" "$log"; then
  fail "leaks at exit:"
  grep -A 12 "LeakSanitizer" "$log" | head -n 40 >&2
elif (( status != 0 )); then
  fail "the game exited with status $status; the end of its log:"
  tail -n 20 "$log" >&2
fi

played=0
rss=()
while IFS= read -r line; do
  [[ $line == \{* ]] || continue
  played=$((played + 1))
  if [[ ! $line =~ \"place\":([0-9]+) ]] || (( BASH_REMATCH[1] < 1 )); then
    fail "level $played did not finish: $line"
  fi
  if [[ $line =~ \"rssKb\":([0-9]+) ]]; then
    rss+=("${BASH_REMATCH[1]}")
  else
    fail "level $played gives no resident memory: $line"
  fi
done < "$out"
(( played == levels )) || fail "$played of $levels levels were played"

if (( ${#rss[@]} > 0 )); then
  first=${rss[0]} last=${rss[-1]} peak=0
  for kb in "${rss[@]}"; do (( kb > peak )) && peak=$kb; done
  echo "resident memory: ${first} kB after level 1, ${last} kB after level ${#rss[@]}, peak ${peak} kB"
  if (( ${#rss[@]} > warmup )); then
    settled=${rss[warmup - 1]}
    echo "growth from level $warmup ($settled kB) to the end:" \
         "$(awk -v a="$settled" -v b="$last" 'BEGIN { printf "%.1f", (b - a) * 100 / a }') %"
    (( (last - settled) * 100 <= allowed_growth_percent * settled )) ||
      fail "resident memory grew by more than $allowed_growth_percent % after level $warmup"
  else
    echo "growth not checked: the run is not longer than $warmup levels"
  fi
fi

echo "levels: $played of $levels in ${elapsed} s, failures: $failures"
(( failures == 0 ))
