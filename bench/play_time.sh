#!/usr/bin/env bash
# Figures of a round being played, in one table; fails on none.
#   headless: one minute of play (30,000 ticks) with its paints, on the 240x320 and 480x640 screens
#   window:   bin/tamberlin under Xvfb at 480x640 playing a round for SECONDS with keys from xdotool:
#             CPU of the game, resident memory, presents per second, start to first frame
# Usage: bench/play_time.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build=${1:-build}
seconds=${2:-10}
monotonic_us() { python3 -c 'import time; print(int(time.monotonic() * 1e6))'; }

rows=()
row() { rows+=("$(printf '%-46s %-30s %s' "$1" "$2" "$3")"); }

while read -r line; do
  mode=$(sed -E 's/^(ScreenMode [0-9] \([0-9x]+\)).*/\1/' <<<"$line")
  wall=$(sed -E 's/.*speed-up ([0-9]+)x \(wall\).*/\1/' <<<"$line")
  cpu=$(sed -E 's/.*, ([0-9]+)x \(CPU\).*/\1/' <<<"$line")
  row "headless minute of play, $mode" "${wall}x wall, ${cpu}x CPU" ">= 500x"
done < <("$build/bench/bench-play-minute" "${PLAY_TIME_TICKS:-30000}")

display=:$((150 + $$ % 200))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
home=$(mktemp -d)
game=
trap '[ -n "$game" ] && kill $game 2>/dev/null; kill $xvfb 2>/dev/null || true; rm -rf "$home"' EXIT
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done
"$build/bench/bench-play-minute" --store "$home/tamberlin"

export DISPLAY=$display SDL_AUDIODRIVER=dummy
start=$(monotonic_us)
XDG_CONFIG_HOME=$home TAMBERLIN_SCREEN=480x640 TAMBERLIN_TRACE_START=1 "$build/bin/tamberlin" 2>"$home/err" &
game=$!
window=$("$build/tests/tamberlin-xwin" find Tamberlin 20000)
found=$(monotonic_us)
first=$(awk '$1 == "tamberlin-trace" && $2 == "first-frame" { print $3; exit }' "$home/err")
if [ -n "$first" ]; then
  row "start to first frame" "$(( (first - start) / 1000 )) ms" "< 50 ms"
else
  row "start to window found (polled every 50 ms)" "$(( (found - start) / 1000 )) ms" "< 50 ms (first frame)"
fi

# The saved round waits paused: the first key resumes it, then the snake
# goes round in small squares.
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool key Right
clk=$(getconf CLK_TCK)
ticks_before=$(awk '{print $14 + $15}' "/proc/$game/stat")
"$build/bench/bench-present-count" "$window" "$seconds" >"$home/presents" &
counter=$!
keys=(Down Left Up Right)
end=$((SECONDS + seconds))
i=0
while [ $SECONDS -lt $end ]; do
  xdotool key "${keys[i % 4]}"
  i=$((i + 1))
  sleep 0.3
done
wait $counter
# PLAY_TIME_SHOT=FILE.png keeps a picture of the window at the end.
[ -n "${PLAY_TIME_SHOT:-}" ] && "$build/tests/tamberlin-xwin" shot "$window" "$PLAY_TIME_SHOT"
ticks_after=$(awk '{print $14 + $15}' "/proc/$game/stat")
rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$game/status")
row "game CPU while playing (${seconds} s)" \
  "$(awk -v a="$ticks_before" -v b="$ticks_after" -v s="$seconds" -v c="$clk" 'BEGIN { printf "%.2f%% of one core", (b - a) / c / s * 100 }')" \
  "< 3%"
row "resident memory" "$((rss / 1024)) MB" "< 30 MB"
read -r presents rate <"$home/presents"
row "presents per second (X damage reports)" "$rate ($presents in ${seconds} s)" "<= 60"
kill $game 2>/dev/null || true
wait $game 2>/dev/null || true
game=

printf '%-46s %-30s %s\n' "figure" "measured" "goal"
printf '%s\n' "${rows[@]}"
