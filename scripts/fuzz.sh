#!/usr/bin/env bash
# fuzz.sh [seconds]: builds the libFuzzer targets with clang 16 (build/fuzz) and runs them side by side, each
# for that many seconds (default 60) from its seed corpus in fuzz/corpus/<target>/. Prints the executions per target.
# A crash, leak, timeout or broken property stops the run with a non-zero exit; the input that caused it
# is left in build/fuzz/findings/<target>/ (replay it with:
# VELORUN_FUZZ_TARGET=<target> build/fuzz/fuzz/velorun_fuzz FILE).
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz
"$root/scripts/install-deps.sh" --fuzz
# A build made by another compiler is started afresh.
if [[ -f "$build/CMakeCache.txt" ]] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++-16$' "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
if [[ ! -f "$build/build.ninja" ]]; then
  CC=clang-16 CXX=clang++-16 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELORUN_SANITIZE=ON -DVELORUN_FUZZ=ON -DVELORUN_TESTS=OFF -DVELORUN_BENCH=OFF >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target velorun_fuzz

# The targets run side by side, so the whole run takes about `seconds`.
targets=()
for corpus in "$root"/fuzz/corpus/*/; do
  target=$(basename "$corpus")
  targets+=("$target")
  work=$build/corpus/$target       # what the run adds stays out of the committed seeds
  findings=$build/findings/$target
  log=$build/logs/$target.log
  mkdir -p "$work" "$findings" "$(dirname "$log")"
  (
    VELORUN_FUZZ_TARGET=$target "$build/fuzz/velorun_fuzz" "$work" "$corpus" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1
    echo $? >"$log.status"
  ) &
done
wait

status=0
for target in "${targets[@]}"; do
  findings=$build/findings/$target
  log=$build/logs/$target.log
  result=$(cat "$log.status")
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [[ $result -eq 0 ]]; then
    printf '%-20s %12s executions  ok\n' "$target" "${runs:-?}"
  else
    printf '%-20s %12s executions  FAILED (exit %d): %s; log %s\n' "$target" "${runs:-?}" "$result" \
      "$(ls -t "$findings" | head -1 | sed "s|^|$findings/|")" "$log"
    status=1
  fi
done
exit $status
