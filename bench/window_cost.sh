#!/usr/bin/env bash
# What playing in a real window costs: bin/tamberlin under Xvfb at 480x640 on
# the saved round that bench-play-minute leaves, steered with a key every
# 300 ms. Prints the CPU of the game and of the X server, presents a second
# (X damage reports), then the system calls of the game over the same time
# (strace -c -f), counted apart so tracing does not weigh on the CPU figures.
# Usage: [WINDOW_COST_PERF=FILE] bench/window_cost.sh [BUILD_DIR] [SECONDS] [WINDOW_WxH] [PROGRAM]
set -euo pipefail
build=${1:-build}
seconds=${2:-15}
size=${3:-}
program=${4:-$build/bin/tamberlin}

display=:$((350 + $$ % 200))
Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
home=$(mktemp -d)
game=
keys_pid=
trap '[ -n "$keys_pid" ] && kill $keys_pid 2>/dev/null; [ -n "$game" ] && kill $game 2>/dev/null; kill $xvfb 2>/dev/null || true; rm -rf "$home"' EXIT
for _ in $(seq 200); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done
"$build/bench/bench-play-minute" --store "$home/tamberlin" >/dev/null

export DISPLAY=$display SDL_AUDIODRIVER=dummy
XDG_CONFIG_HOME=$home TAMBERLIN_SCREEN=480x640 "$program" 2>"$home/err" &
game=$!
window=$("$build/tests/tamberlin-xwin" find Tamberlin 20000)
if [ -n "$size" ]; then "$build/tests/tamberlin-xwin" resize "$window" "${size%x*}" "${size#*x}"; fi
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool key Right
steer() {
  local keys=(Down Left Up Right) i=0
  while :; do
    xdotool key "${keys[i % 4]}"
    i=$((i + 1))
    sleep 0.3
  done
}
steer &
keys_pid=$!

cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
clk=$(getconf CLK_TCK)
g0=$(cpu $game) x0=$(cpu $xvfb)
"$build/bench/bench-present-count" "$window" "$seconds" >"$home/presents"
g1=$(cpu $game) x1=$(cpu $xvfb)
percent() { awk -v a="$1" -v b="$2" -v s="$seconds" -v c="$clk" 'BEGIN { printf "%.2f", (b - a) / c / s * 100 }'; }
read -r presents rate <"$home/presents"
printf '%-40s %s\n' "window" "${size:-as opened}"
printf '%-40s %s%%\n' "game CPU" "$(percent "$g0" "$g1")"
printf '%-40s %s%%\n' "X server CPU" "$(percent "$x0" "$x1")"
printf '%-40s %s\n' "presents a second" "$rate"

# WINDOW_COST_PERF=FILE also keeps a profile of the game (perf record) over the same time.
if [ -n "${WINDOW_COST_PERF:-}" ]; then
  perf record -q -F 999 -g -o "$WINDOW_COST_PERF" -p "$game" -- sleep "$seconds" >/dev/null 2>&1 || true
fi
timeout -s INT "$((seconds + 1))" strace -c -f -q -o "$home/calls" -p "$game" >/dev/null 2>&1 || true
kill $keys_pid 2>/dev/null || true
wait $keys_pid 2>/dev/null || true
keys_pid=
# Calls that can block the thread (each return a wake-up, unless it found
# nothing at once: the "errors" column, EAGAIN for a read of an empty socket).
awk -v s="$seconds" '
  $NF ~ /^(recvmsg|read|poll|ppoll|select|pselect6|clock_nanosleep|nanosleep|futex|epoll_wait)$/ {
    errors = (NF == 6) ? $5 : 0
    printf "%-40s %.0f a second (%.0f found nothing)\n", $NF, $4 / s, errors / s
    total += $4; empty += errors }
  END { printf "%-40s %.0f a second, %.0f of them waking the game\n", "all of these", total / s, (total - empty) / s }' "$home/calls"
kill $game 2>/dev/null || true
wait $game 2>/dev/null || true
game=
