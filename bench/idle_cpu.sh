#!/usr/bin/env bash
# CPU use of the real program in a window under Xvfb over a few seconds:
#   the game idle on its first screen       (goal: under 1% of one core)
#   the platform with a 2 ms timer armed    (goal: under 3% of one core)
# Prints figures; fails on none. Usage: bench/idle_cpu.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build=${1:-build}
seconds=${2:-10}
display=:$((150 + $$ % 200))
Xvfb "$display" -noreset -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true' EXIT
sleep 1
home=$(mktemp -d)
clk=$(getconf CLK_TCK)

cpu_of() {  # pid seconds -> percent of one core
  local pid=$1 s=$2
  local a b
  sleep 1
  a=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep "$s"
  b=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  awk -v a="$a" -v b="$b" -v s="$s" -v c="$clk" 'BEGIN { printf "%.2f", (b - a) / c / s * 100 }'
}

DISPLAY=$display SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=$home TAMBERLIN_SCREEN=240x320 "$build/bin/tamberlin" &
game=$!
idle=$(cpu_of $game "$seconds")
kill $game; wait $game 2>/dev/null || true
echo "tamberlin idle on its first screen: ${idle}% of one core over ${seconds}s (goal < 1%)"

DISPLAY=$display SDL_AUDIODRIVER=dummy "$build/bench/bench-timer-window" $((seconds + 2)) 2 &
timer=$!
armed=$(cpu_of $timer "$seconds")
wait $timer
echo "window with a 2 ms timer armed: ${armed}% of one core over ${seconds}s (goal < 3%)"
rm -rf "$home"
