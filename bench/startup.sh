#!/usr/bin/env bash
# Start-up of the program against a bare Qt Widgets window of the same size, side by side on
# one private X server: time from process start to the main window's first paint, and
# resident memory when idle, each the median of five runs. The program starts once with an
# empty draws file (as after its first start) and once with a long history. Targets: memory
# at most 2.5 times and start-up at most 2 times the bare window's.
# Usage: bench/startup.sh [build folder]   (default build; `make bench` runs it)
set -euo pipefail

BUILD=$(cd "${1:-build}" && pwd)
RUNS=${RUNS:-5}
IDLE_MS=${IDLE_MS:-2000}
DRAWS=${DRAWS:-3000}
TOOLS=$BUILD/bench/startup
for f in "$TOOLS/zp_startwatch" "$TOOLS/zp_barewindow" "$TOOLS/zp_benchhistory" "$BUILD/bin/ziffernpilot"; do
  [ -x "$f" ] || { echo "startup.sh: $f is missing; build first" >&2; exit 2; }
done

if [ -z "${ZP_STARTUP_INNER:-}" ]; then
  export ZP_STARTUP_INNER=1
  # a black root window, so the watcher sees a window's first paint as pixels that are not black
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -br" "$0" "$BUILD"
fi

# program folders and a settings home of their own, so no run touches the user's files
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export XDG_CONFIG_HOME=$WORK/config XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cp -r "$BUILD/bin" "$WORK/empty"
: >"$WORK/empty/ZahlenUK.dat"   # no draws read yet: the start asks for none
cp -r "$BUILD/bin" "$WORK/long"
"$TOOLS/zp_benchhistory" "$WORK/long" "$DRAWS"

# each line: ms to the window mapped, ms to its first paint, idle VmRSS in kB
run() {
  "$TOOLS/zp_startwatch" "$@" 2>"$WORK/stderr" || { echo "startup.sh: $(tail -n 1 "$WORK/stderr")" >&2; return 1; }
}
bare() { run "$1" "$TOOLS/zp_barewindow" 601 500; }
prog() { run "$1" "$WORK/$2/ziffernpilot"; }

# the first start of each fills the page cache and writes the settings; it is not counted
bare 200 >/dev/null; prog 200 empty >/dev/null; prog 200 long >/dev/null
: >"$WORK/bare.txt"; : >"$WORK/empty.txt"; : >"$WORK/long.txt"
for _ in $(seq "$RUNS"); do
  bare "$IDLE_MS" >>"$WORK/bare.txt"
  prog "$IDLE_MS" empty >>"$WORK/empty.txt"
  prog "$IDLE_MS" long >>"$WORK/long.txt"
done

median() { cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

status=0
printf '%-26s %14s %14s %9s %9s\n' "" "window painted" "idle VmRSS" "time" "memory"
for what in bare empty long; do
  ms=$(median "$WORK/$what.txt" 2); kb=$(median "$WORK/$what.txt" 3)
  case $what in
    bare) label="bare window"; bare_ms=$ms; bare_kb=$kb ;;
    empty) label="ziffernpilot, no draws" ;;
    long) label="ziffernpilot, $DRAWS draws" ;;
  esac
  awk -v l="$label" -v ms="$ms" -v kb="$kb" -v bms="$bare_ms" -v bkb="$bare_kb" 'BEGIN {
    tr = ms / bms; mr = kb / bkb
    printf "%-26s %11.1f ms %11.1f MB %8.2fx %8.2fx\n", l, ms, kb / 1024, tr, mr
    exit (tr <= 2 && mr <= 2.5) ? 0 : 1
  }' || status=1
done
echo "targets: time at most 2x, memory at most 2.5x the bare window's"
exit $status
