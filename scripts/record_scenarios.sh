#!/usr/bin/env bash
# Records what every script run of the suite gives: arguments, script, exit
# status, output (the dumps) and the bytes of each saved picture and sound,
# one file per run in FOLDER. Record before a change that must not change
# the game, record after, and compare the two folders:
#   scripts/record_scenarios.sh [-b BUILD] FOLDER
#   scripts/record_scenarios.sh -c BEFORE AFTER
# Runs whose output depends on the wall clock (real windows, timed waits)
# are listed by -c as differing in every recording; run the recording twice
# before the change to see which those are.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build compare=0
while getopts "b:c" option; do
  case $option in
    b) build=$OPTARG ;;
    c) compare=1 ;;
    *) sed -n '2,10p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

if [ "$compare" = 1 ]; then
  [ $# = 2 ] || { echo "usage: $0 -c BEFORE AFTER" >&2; exit 2; }
  before=$1 after=$2
  only=$(diff <(ls "$before") <(ls "$after") || true)
  [ -z "$only" ] || { echo "runs in only one recording:"; echo "$only"; }
  differing=0 same=0
  for file in "$before"/*; do
    name=$(basename "$file")
    [ -f "$after/$name" ] || continue
    if cmp -s "$file" "$after/$name"; then same=$((same + 1)); else
      differing=$((differing + 1))
      echo "differs: $name"
    fi
  done
  echo "$same runs the same, $differing differing"
  [ "$differing" = 0 ] && [ -z "$only" ]
  exit
fi

[ $# = 1 ] || { echo "usage: $0 [-b BUILD] FOLDER" >&2; exit 2; }
folder=$1
suite=$build/tests/tamberlin-tests
[ -x "$suite" ] || { echo "no $suite: build first (cmake --build $build)" >&2; exit 2; }
rm -rf "$folder"
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
TAMBERLIN_RECORD_DIR=$folder "$suite" --gtest_brief=1 >"$folder.log" 2>&1 ||
  { tail -n 30 "$folder.log"; echo "the suite failed: see $folder.log" >&2; exit 1; }
echo "$(ls "$folder" | wc -l) script runs recorded in $folder"
