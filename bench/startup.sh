#!/usr/bin/env bash
# Start-up of the program against a bare Qt Widgets window of the same size, side by side on
# one private X server: time from process start to the main window shown, and resident
# memory when idle, each the median of five runs. Targets: memory at most 2.5 times and
# start-up at most 2 times the bare window's.
# Usage: bench/startup.sh [build folder]   (default build; `make bench` runs it)
set -euo pipefail

BUILD=$(cd "${1:-build}" && pwd)
RUNS=${RUNS:-5}
IDLE_MS=${IDLE_MS:-2000}
WATCH=$BUILD/bench/startup/zp_startwatch
BARE=$BUILD/bench/startup/zp_barewindow
for f in "$WATCH" "$BARE" "$BUILD/bin/ziffernpilot"; do
  [ -x "$f" ] || { echo "startup.sh: $f is missing; build first" >&2; exit 2; }
done

if [ -z "${ZP_STARTUP_INNER:-}" ]; then
  export ZP_STARTUP_INNER=1
  # a black root window, so the watcher sees the first paint of a window as pixels that are not black
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -br" "$0" "$BUILD"
fi

# a program folder and a settings home of its own, so no run touches the user's files
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cp -r "$BUILD/bin" "$WORK/bin"
export XDG_CONFIG_HOME=$WORK/config XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$WORK/bare" ; : >"$WORK/prog"
# the first start of each fills the page cache; it is not counted
"$WATCH" 200 "$BARE" 601 500 >/dev/null
"$WATCH" 200 "$WORK/bin/ziffernpilot" >/dev/null
for _ in $(seq "$RUNS"); do
  "$WATCH" "$IDLE_MS" "$BARE" 601 500 >>"$WORK/bare"
  "$WATCH" "$IDLE_MS" "$WORK/bin/ziffernpilot" >>"$WORK/prog"
done

# the watcher prints: ms to the window mapped, ms to its first paint, idle VmRSS in kB
bare_ms=$(cut -d' ' -f2 "$WORK/bare" | median); bare_kb=$(cut -d' ' -f3 "$WORK/bare" | median)
prog_ms=$(cut -d' ' -f2 "$WORK/prog" | median); prog_kb=$(cut -d' ' -f3 "$WORK/prog" | median)

awk -v bm="$bare_ms" -v bk="$bare_kb" -v pm="$prog_ms" -v pk="$prog_kb" 'BEGIN {
  tr = pm / bm; mr = pk / bk
  printf "%-14s %12s %14s\n", "", "window shown", "idle VmRSS"
  printf "%-14s %9.1f ms %11.1f MB\n", "bare window", bm, bk / 1024
  printf "%-14s %9.1f ms %11.1f MB\n", "ziffernpilot", pm, pk / 1024
  printf "%-14s %11.2fx %13.2fx   (targets: 2x, 2.5x)\n", "ratio", tr, mr
  exit (tr <= 2 && mr <= 2.5) ? 0 : 1
}'
