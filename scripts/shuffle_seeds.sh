#!/usr/bin/env bash
# Runs the normal build's whole suite once per shuffle seed and prints one
# line per seed (pass or fail, and the failing tests) and a summary.
#   scripts/shuffle_seeds.sh [-n N] [-j K] [-b BUILD] [SEED...]
#   -n N      seeds 1..N when none are given (default 20)
#   -j K      K suites at once (default 1). Safe: each real-window test starts
#             its own Xvfb on a free display, stores and temporary folders
#             are per process, and instance locks are keyed by store.
#   -b BUILD  the build folder (default build)
# Each run's log is kept in BUILD/shuffle-seeds/SEED.log.
set -euo pipefail
cd "$(dirname "$0")/.."

count=20 parallel=1 build=build
while getopts "n:j:b:" option; do
  case $option in
    n) count=$OPTARG ;;
    j) parallel=$OPTARG ;;
    b) build=$OPTARG ;;
    *) sed -n '2,10p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=($(seq 1 "$count"))

suite=$build/tests/tamberlin-tests
[ -x "$suite" ] || { echo "no $suite: build first (cmake --build $build)" >&2; exit 2; }
logs=$build/shuffle-seeds
mkdir -p "$logs"

# One seed: its line goes to standard output when the run ends.
run_seed() {
  local seed=$1 log=$logs/$1.log start=$SECONDS
  if "$suite" --gtest_brief=1 --gtest_shuffle --gtest_random_seed="$seed" >"$log" 2>&1; then
    echo "seed $seed: pass ($((SECONDS - start)) s)"
  else
    local failed
    failed=$(sed -n 's/^\[  FAILED  \] \([^ ]*\).*/\1/p' "$log" | sort -u | tr '\n' ' ')
    echo "seed $seed: FAIL ($((SECONDS - start)) s) ${failed:-(no test named; see $log)}"
  fi
}

started=$SECONDS
results=$(mktemp)
trap 'rm -f "$results"' EXIT
running=0
for seed in "${seeds[@]}"; do
  if [ "$running" -ge "$parallel" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_seed "$seed" | tee -a "$results" &
  running=$((running + 1))
done
wait

failures=$(grep -c ': FAIL' "$results" || true)
echo "${#seeds[@]} seeds, $failures failed, $((SECONDS - started)) s wall time (logs in $logs/)"
[ "$failures" -eq 0 ]
