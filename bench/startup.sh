#!/usr/bin/env bash
# Start-up to the first paint on a virtual X server with the xcb platform: RUNS starts (default
# 20) of a bare QWidget, of the program without the start-up hold and of the program with its
# real hold, the hold's sleeps measured and taken off (bench/program_start.cpp), taken in turn
# and timed by bench/startup_timer.cpp; prints every start and each one's median, quartiles and
# range, and the program's medians as multiples of the bare window's.
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-20}
cmake --build "$build" --target peskomer_bare_window peskomer_program_start \
    peskomer_startup_timer >/dev/null

work=$(mktemp -d)
# Qt wants a private runtime folder; without one it warns on every start.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
. scripts/xvfb-display.sh
start_virtual_display "$work" || exit 1
xvfb=$XVFB_PID
QT_QPA_PLATFORM=xcb "$build/bench/peskomer_startup_timer" "$runs" \
    "$build/bench/peskomer_bare_window" "$build/bench/peskomer_program_start" \
    "$build/bench/peskomer_program_start --hold"
