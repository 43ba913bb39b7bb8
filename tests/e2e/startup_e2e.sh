#!/usr/bin/env bash
# Starts the real program on its own Xvfb display with the xcb platform and checks the
# start-up as a user sees it: the splash window comes first and is gone before the main window
# shows; a click on "Закрыть" then ends the process with status 0 within a few seconds.
# Usage: startup_e2e.sh PATH_TO_PESKOMER
set -u
program=$1
fail() { echo "FAIL: $*"; exit 1; }

display_number=$((90 + RANDOM % 400))
while [ -e "/tmp/.X${display_number}-lock" ]; do display_number=$((display_number + 1)); done
export DISPLAY=":${display_number}"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
cleanup() {
    [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.05; done

visible() { LC_ALL=C.UTF-8 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
splash_title='^Form_Zast$'
main_title='Фильтрационная и морозная прочность песчаного грунта'

QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!
started=$(date +%s%N)

splash_seen=""
main_window=""
while [ -z "$main_window" ]; do
    elapsed_ms=$((($(date +%s%N) - started) / 1000000))
    [ "$elapsed_ms" -gt 15000 ] && fail "no main window within 15 s"
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended during start-up"
    splash=$(visible "$splash_title")
    main=$(visible "$main_title")
    [ -n "$splash" ] && [ -z "$splash_seen" ] && splash_seen=$elapsed_ms
    if [ -n "$main" ]; then
        [ -n "$splash_seen" ] || fail "the main window showed before any splash window"
        [ -z "$splash" ] || fail "the splash window is still on view beside the main window"
        main_window=$main
    fi
    sleep 0.05
done
echo "splash seen after ${splash_seen} ms, main window after ${elapsed_ms} ms"
[ $((elapsed_ms - splash_seen)) -ge 1900 ] || fail "the splash window was on view for less than 2 s"

# "Закрыть" lies in the bottom panel: client 847 x 628, panel 77 px high, button at 664, 8,
# 169 x 57 inside it.
sleep 0.3
xdotool mousemove --window "$main_window" 748 587 click 1
for _ in $(seq 100); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
        wait "$program_pid"
        status=$?
        program_pid=""
        [ "$status" -eq 0 ] || fail "the program ended with status $status"
        exit 0
    fi
    sleep 0.05
done
fail "the program did not end within 5 s of the click on \"Закрыть\""
