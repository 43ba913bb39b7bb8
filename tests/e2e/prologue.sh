# Sourced first by the end-to-end tests:
#
#   . "$(dirname "$0")/prologue.sh" PATH_TO_PESKOMER TOOL...
#
# Sets `program`, defines `fail`, checks that Xvfb, xdotool and the further tools are there
# and that the program is, makes the work folder `work`, starts a virtual display and checks
# that xdotool reaches it. On exit the program (`program_pid`, once the test sets it), Xvfb
# and the work folder go.
#
# The tests wait for what they expect to see, never for a fixed time; each wait has a deadline
# (E2E_TIMEOUT seconds, 20 unless set: generous for a loaded machine and the sanitizers' build)
# and fails naming what did not come, or at once when the program has ended meanwhile:
#
#   wait_until [-t SECONDS] WHAT COMMAND...  until COMMAND succeeds
#   visible_window TITLE             the first window on view whose title matches TITLE (a
#                                    regular expression), or a non-zero status
#   wait_for_window WHAT TITLE       until that window is on view; sets `found` to it
#   program_windows                  the program's windows on view, sorted
#   wait_for_new_window WHAT BEFORE  until a window of the program is on view that is not in
#                                    BEFORE (what program_windows printed earlier); `found`
#   wait_for_file PATH               until PATH is there and not empty
#   close_program WINDOW             clicks "Закрыть" until the program ends, with status 0
#                                    and within 5 s
set -u
program=$1
shift
fail() {
    echo "FAIL: $*"
    exit 1
}

for tool in Xvfb xdotool "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (see scripts/packages.txt)"
done
[ -x "$program" ] || fail "no program at $program"

work=$(mktemp -d)
cleanup() {
    [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb-display.sh"
start_virtual_display "$work" || fail "no virtual display"
xvfb_pid=$XVFB_PID
xdotool getmouselocation >/dev/null 2>&1 || fail "xdotool cannot reach the display $DISPLAY"

e2e_timeout=${E2E_TIMEOUT:-20}
now_ms() { echo $(($(date +%s%N) / 1000000)); }

wait_until() {
    local seconds=$e2e_timeout what deadline status
    if [ "$1" = -t ]; then
        seconds=$2
        shift 2
    fi
    what=$1
    shift
    deadline=$(($(now_ms) + seconds * 1000))
    until "$@"; do
        # Asked once more after the end, for what the program left behind it.
        if [ -n "${program_pid:-}" ] && ! kill -0 "$program_pid" 2>/dev/null; then
            "$@" && return 0
            wait "$program_pid"
            status=$?
            program_pid=""
            fail "the program ended with status $status while the test waited for $what"
        fi
        [ "$(now_ms)" -lt "$deadline" ] || fail "no $what within $seconds s"
        sleep 0.05
    done
}

visible_window() {
    local window
    window=$(LC_ALL=C.UTF-8 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$window" ] && echo "$window"
}

program_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | sort; }

# The waits for a window run in the test's own shell (so that a timeout ends the test) and
# leave the window they found in `found`.
window_on_view() { found=$(visible_window "$1"); }
wait_for_window() { wait_until "$1" window_on_view "$2"; }
new_window_on_view() {
    found=$(comm -13 <(echo "$1") <(program_windows) | head -n 1)
    [ -n "$found" ]
}
wait_for_new_window() { wait_until "$1" new_window_on_view "$2"; }

wait_for_file() { wait_until "file $1" test -s "$1"; }

# True once the program has ended, with status 0; fails on another status.
program_ended() {
    local status
    kill -0 "$program_pid" 2>/dev/null && return 1
    wait "$program_pid"
    status=$?
    program_pid=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# "Закрыть" lies in the bottom panel: client 847 x 628, panel 77 px high, button at 664, 8,
# 169 x 57 inside it. A click that reaches the window before it takes input is lost, so the
# click is repeated every half second until the program ends, for 5 s at most. Prints the time
# it took.
close_program() {
    local close_window=$1 first_click last_click=0
    first_click=$(now_ms)
    wait_until -t 5 "end of the program after a click on \"Закрыть\"" click_close_until_ended
    echo "ended with status 0 $(($(now_ms) - first_click)) ms after the first click"
}
click_close_until_ended() {  # of close_program: close_window, last_click
    if [ $(($(now_ms) - last_click)) -ge 500 ]; then
        xdotool mousemove --window "$close_window" 748 587 click 1 >/dev/null 2>&1
        last_click=$(now_ms)
    fi
    program_ended
}
