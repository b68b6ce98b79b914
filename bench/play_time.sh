#!/usr/bin/env bash
# Figures of the game being played, in one table beside their goals; fails on none.
#   headless: one minute of play (30,000 ticks) with its paints, on the 240x320 and 480x640 screens
#   start:    bench-startup-window, event-timed, median of 10 runs at 480x640
#   window:   bin/tamberlin under Xvfb at 480x640 playing a round for SECONDS with a key from
#             xdotool every 300 ms: CPU of the game and of the X server (in its first window
#             and at 1200x900), resident memory, presents (over 10 s of their own) and wake-ups
#             a second; the stored round has time for all of it
# Usage: bench/play_time.sh [BUILD_DIR] [SECONDS]
#   PLAY_TIME_TICKS: ticks of the headless minute (30000); PLAY_TIME_WAKE_SECONDS: how long
#   wake-ups are counted (15); PLAY_TIME_SHOT=FILE.png keeps a picture of the window.
set -euo pipefail
build=${1:-build}
seconds=${2:-10}
wake_seconds=${PLAY_TIME_WAKE_SECONDS:-15}
present_seconds=10
pause_ms=50  # the start-up's designed pause before the window shows

rows=()
row() { rows+=("$(printf '%-52s %-34s %s' "$1" "$2" "$3")"); }

# --- headless ---------------------------------------------------------------
while read -r line; do
  mode=$(sed -E 's/^(ScreenMode [0-9] \([0-9x]+\)).*/\1/' <<<"$line")
  wall=$(sed -E 's/.*speed-up ([0-9]+)x \(wall\).*/\1/' <<<"$line")
  cpu=$(sed -E 's/.*, ([0-9]+)x \(CPU\).*/\1/' <<<"$line")
  row "headless minute of play, $mode" "${wall}x real time (wall), ${cpu}x (CPU)" ">= 500x"
done < <("$build/bench/bench-play-minute" "${PLAY_TIME_TICKS:-30000}")

# --- start-up ---------------------------------------------------------------
startup=$("$build/bench/bench-startup-window" 10 480x640)
median() { awk -v what="$1" 'index($0, what) == 1 { print $(NF - 5); exit }' <<<"$startup"; }
shown=$(median "start to window shown")
frame=$(median "start to first frame")
row "start to window mapped, 480x640 (median of 10)" "${shown} ms" "< 40 ms"
row "start to first frame, 480x640 (median of 10)" \
  "${frame} ms ($(awk -v f="$frame" -v p="$pause_ms" 'BEGIN { printf "%.1f", f - p }') ms + ${pause_ms} ms pause)" \
  "< 100 ms (with the ${pause_ms} ms pause)"

# --- the real window ----------------------------------------------------------
display=:$((150 + $$ % 200))
Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
home=$(mktemp -d)
game=
trap '[ -n "$game" ] && kill $game 2>/dev/null; kill $xvfb 2>/dev/null || true; rm -rf "$home"' EXIT
for _ in $(seq 200); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done
"$build/bench/bench-play-minute" --store "$home/tamberlin"

export DISPLAY=$display SDL_AUDIODRIVER=dummy
XDG_CONFIG_HOME=$home TAMBERLIN_SCREEN=480x640 "$build/bin/tamberlin" 2>"$home/err" &
game=$!
window=$("$build/tests/tamberlin-xwin" find Tamberlin 20000)

clk=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
percent() { awk -v a="$1" -v b="$2" -v s="$3" -v c="$clk" 'BEGIN { printf "%.2f", (b - a) / c / s * 100 }'; }
keys=(Down Left Up Right)
key_index=0
# Steers for $1 seconds: the snake goes round in small squares.
play_for() {
  local end=$((SECONDS + $1))
  while [ $SECONDS -lt "$end" ]; do
    xdotool key "${keys[key_index % 4]}"
    key_index=$((key_index + 1))
    sleep 0.3
  done
}
# CPU of the game and of the X server over $1 seconds of play: "game server".
measure_cpu() {
  local g0 x0
  g0=$(cpu_ticks "$game")
  x0=$(cpu_ticks "$xvfb")
  play_for "$1"
  echo "$(percent "$g0" "$(cpu_ticks "$game")" "$1") $(percent "$x0" "$(cpu_ticks "$xvfb")" "$1")"
}
cpu_row() {  # label, "game server", goal
  local g x
  read -r g x <<<"$2"
  row "$1" "$(awk -v g="$g" -v x="$x" 'BEGIN { printf "%.2f%% (game %.2f%% + X %.2f%%)", g + x, g, x }')" "$3"
}

# The saved round waits paused: the first key resumes it.
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool key Right
cpu_480=$(measure_cpu "$seconds")
rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$game/status")
# Counted apart from the CPU: the counter's damage reports are work for the X server.
"$build/bench/bench-present-count" "$window" "$present_seconds" >"$home/presents" &
counter=$!
play_for "$present_seconds"
wait $counter
read -r presents rate <"$home/presents"

# Wake-ups: every return from a call that waits, over the whole process.
strace -c -f -q -p "$game" -o "$home/strace" &
tracer=$!
play_for "$wake_seconds"
kill -INT $tracer
wait $tracer 2>/dev/null || true
wakeups=$(awk '$NF ~ /^(poll|ppoll|select|pselect6|epoll_wait|epoll_pwait|nanosleep|clock_nanosleep|futex)$/ { n += $4 } END { print n + 0 }' "$home/strace")

xdotool windowsize "$window" 1200 900
cpu_1200=$(measure_cpu "$seconds")
[ -n "${PLAY_TIME_SHOT:-}" ] && "$build/tests/tamberlin-xwin" shot "$window" "$PLAY_TIME_SHOT"

cpu_row "game + X server CPU playing, 480x640 window (${seconds} s)" "$cpu_480" "< 3.5% of one core"
cpu_row "game + X server CPU playing, 1200x900 window (${seconds} s)" "$cpu_1200" "< 5% of one core"
row "presents a second (X damage reports)" "$rate ($presents in ${present_seconds} s)" "~56"
row "wake-ups a second (strace -c -f, ${wake_seconds} s)" \
  "$(awk -v n="$wakeups" -v s="$wake_seconds" 'BEGIN { printf "%.0f", n / s }')" "< 700"
row "resident memory playing, 480x640" "$((rss / 1024)) MB" "< 30 MB"
kill $game 2>/dev/null || true
wait $game 2>/dev/null || true
game=

printf '%-52s %-34s %s\n' "figure" "measured" "goal"
printf '%s\n' "${rows[@]}"
