# Sourced first by the end-to-end tests:
#
#   . "$(dirname "$0")/prologue.sh" PATH_TO_PESKOMER TOOL...
#
# Sets `program`, defines `fail`, checks that Xvfb, xdotool and the further tools are there
# and that the program is, makes the work folder `work`, starts a virtual display and checks
# that xdotool reaches it. `close_program WINDOW` clicks "Закрыть" until the program ends and
# fails unless it ends with 0 within 5 s. On exit the program (`program_pid`, once the test sets it), Xvfb
# and the work folder go.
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

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# "Закрыть" lies in the bottom panel: client 847 x 628, panel 77 px high, button at 664, 8,
# 169 x 57 inside it. A click that reaches the window before it takes input is lost, so the
# click is repeated every half second until the program ends. Prints the time it took.
close_program() {
    local window=$1 first_click status
    first_click=$(now_ms)
    while :; do
        xdotool mousemove --window "$window" 748 587 click 1 >/dev/null 2>&1
        for _ in $(seq 10); do
            if ! kill -0 "$program_pid" 2>/dev/null; then
                wait "$program_pid"
                status=$?
                program_pid=""
                [ "$status" -eq 0 ] || fail "the program ended with status $status"
                echo "ended with status 0 $(($(now_ms) - first_click)) ms after the first click"
                return 0
            fi
            sleep 0.05
        done
        [ $(($(now_ms) - first_click)) -gt 5000 ] &&
            fail "the program did not end within 5 s of the first click on \"Закрыть\""
    done
}
