# Sourced first by the end-to-end tests:
#
#   . "$(dirname "$0")/prologue.sh" PATH_TO_PESKOMER TOOL...
#
# Sets `program`, defines `fail`, checks that Xvfb, xdotool and the further tools are there
# and that the program is, makes the work folder `work`, starts a virtual display and checks
# that xdotool reaches it. On exit the program (`program_pid`, once the test sets it), Xvfb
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
