#!/usr/bin/env bash
# Starts the real program on its own Xvfb display with the xcb platform and checks the
# start-up as a user sees it: the splash window comes first, stays on view for at least 2 s
# and is gone before the main window (found by its exact caption) shows; a click on "Закрыть"
# then ends the process with status 0 within a few seconds.
# Usage: startup_e2e.sh PATH_TO_PESKOMER
. "$(dirname "$0")/prologue.sh" "$1"

splash_title='^Form_Zast$'
main_title='^   Фильтрационная и морозная прочность песчаного грунта$'

launched=$(now_ms)
QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!

# Each pass asks for the splash (until it has been seen) and then for the main window. The
# splash appeared after the start of the last pass that did not see it. The passes are the
# test's own polling loop (it times the splash) with the prologue's deadline.
splash_seen=""
splash_not_before=$launched
while :; do
    pass_start=$(now_ms)
    [ $((pass_start - launched)) -gt $((e2e_timeout * 1000)) ] &&
        fail "no window captioned \"$main_title\" within $e2e_timeout s of the start"
    if ! kill -0 "$program_pid" 2>/dev/null; then
        wait "$program_pid"
        status=$?
        program_pid=""
        fail "the program ended during start-up with status $status"
    fi
    if [ -z "$splash_seen" ]; then
        if [ -n "$(visible_window "$splash_title")" ]; then
            splash_seen=$(now_ms)
        else
            splash_not_before=$pass_start
        fi
    fi
    main_window=$(visible_window "$main_title")
    if [ -n "$main_window" ]; then
        main_seen=$(now_ms)
        [ -n "$splash_seen" ] || fail "the main window showed without a splash window before it"
        # The program takes the splash off the screen before it shows the main window, so the
        # splash must be gone now; asked only after the main window was seen, so that the two
        # questions cannot straddle the switch from one window to the other.
        [ -z "$(visible_window "$splash_title")" ] ||
            fail "the splash window is still on view beside the main window"
        break
    fi
    sleep 0.05
done
# At most this long between the splash coming and the main window coming: a figure below
# 2 s means a hold that was too short, whatever the polling's delays.
on_view=$((main_seen - splash_not_before))
echo "splash seen after $((splash_seen - launched)) ms, main window after" \
    "$((main_seen - launched)) ms; splash on view for at most $on_view ms"
[ "$on_view" -ge 2000 ] || fail "the splash window was on view for less than 2 s ($on_view ms)"

close_program "$main_window"
