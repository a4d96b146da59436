#!/usr/bin/env bash
# killtest.sh [KILLS] [VELORUN]: kills the game with SIGKILL at random moments while it saves, KILLS times
# (default 1000), and checks after every kill that the saved balance survived.
#
# The game runs as `velorun --headless --save-loop N` on one data folder for the whole test, like a player
# who keeps getting cut off. Each start goes through the game's normal start-up, which loads the profile,
# and prints the balance it found ("loaded B"); then it raises the balance by one and saves it, over and
# over, printing "saving B" before each save and "saved B" once it is acknowledged. The balance found at a start must
# be the last acknowledged one or one that was being written when the kill came: anything else (a reset,
# an older balance, a balance never saved) is a loss. Most kills come a few milliseconds into the saves;
# one in eight at a random moment of the start-up itself. Exits 1 on any loss or unexpected exit.
#
# VELORUN defaults to build/release/velorun (./scripts/build.sh build/release Release -DVELORUN_TESTS=OFF).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kills=${1:-1000}
velorun=${2:-$root/build/release/velorun}
if [[ ! -x $velorun ]]; then
  echo "killtest: no game at $velorun (build it, or name it as the second argument)" >&2
  exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/velorun_killtest.XXXXXX")
trap 'rm -rf "$work"' EXIT
data=$work/data
out=$work/stdout
log=$work/stderr
mkdir -p "$data"

# Milliseconds (under a thousand) as sleep's seconds.
seconds() { printf '0.%03d' "$1"; }

acknowledged=0 # saves acknowledged over the whole test
losses=0
expected=0     # the balance of the last acknowledged save: a fresh data folder starts at 0
in_flight=()   # balances written after it whose save was not acknowledged

# Checks the balance one start found against what was saved before it; it becomes the known balance.
check_loaded() {
  local loaded=$1 kill=$2 candidate
  if (( loaded == expected )); then return; fi
  for candidate in "${in_flight[@]}"; do
    if (( loaded == candidate )); then
      expected=$loaded
      in_flight=()
      return
    fi
  done
  local kind="a balance that was never saved"
  if (( loaded == 0 )); then kind="a reset"; elif (( loaded < expected )); then kind="an older balance"; fi
  echo "killtest: loss after kill $kill: the start-up found $loaded, $kind; the last acknowledged save was $expected" \
       "(in flight: ${in_flight[*]:-none})" >&2
  local kept=${TMPDIR:-/tmp}/velorun_killtest_loss_$kill
  rm -rf "$kept" && cp -r "$data" "$kept" && echo "killtest: the data folder is kept in $kept" >&2
  losses=$((losses + 1))
  expected=$loaded
  in_flight=()
}

# Reads one run's output: its "loaded" line is checked, its saves update what is known.
read_run() {
  local kill=$1 what balance
  while read -r what balance; do
    case $what in
      loaded) check_loaded "$balance" "$kill" ;;
      saving) in_flight+=("$balance") ;;
      saved)
        expected=$balance
        in_flight=()
        acknowledged=$((acknowledged + 1))
        ;;
    esac
  done < "$out"
}

# Waits until the run has printed its "loaded" line; false if it ended without one or hung in start-up.
wait_for_load() {
  local pid=$1 first deadline=$((SECONDS + 120))
  until IFS= read -r first < "$out" 2>/dev/null && [[ $first == loaded* ]]; do
    kill -0 "$pid" 2>/dev/null && (( SECONDS < deadline )) || return 1
    sleep 0.001
  done
}

for (( kill = 1; kill <= kills; kill++ )); do
  : > "$out"
  "$velorun" --headless --save-loop 1000000000 --data-dir "$data" > "$out" 2> "$log" &
  pid=$!
  if (( RANDOM % 8 == 0 )); then
    sleep "$(seconds $((RANDOM % 300)))"
  else
    if ! wait_for_load "$pid"; then
      kill -KILL "$pid" 2>/dev/null || true
      { wait "$pid"; } 2>/dev/null && status=0 || status=$?
      echo "killtest: the game did not get through start-up before kill $kill (status $status):" >&2
      tail -n 20 "$log" >&2
      exit 1
    fi
    sleep "$(seconds $((RANDOM % 40)))"
  fi
  kill -KILL "$pid" 2>/dev/null || true
  { wait "$pid"; } 2>/dev/null && status=0 || status=$?
  if (( status != 137 )); then
    echo "killtest: the game ended by itself with status $status before kill $kill:" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
  read_run "$kill"
done

# The last kill is checked by one more start, which only reports what it loaded.
: > "$out"
"$velorun" --headless --save-loop 0 --data-dir "$data" > "$out" 2> "$log" || {
  echo "killtest: the final start failed:" >&2
  tail -n 20 "$log" >&2
  exit 1
}
read_run "final"
if ! grep -q '^loaded ' "$out"; then
  echo "killtest: the final start did not report its balance" >&2
  exit 1
fi

echo "kills: $kills, saves acknowledged: $acknowledged, losses: $losses"
(( losses == 0 ))
