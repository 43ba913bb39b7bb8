# Sourced by the scripts and tests that show the program on a virtual X server.
#
#   start_virtual_display WORK_DIR [SCREEN]
#
# Starts Xvfb on a display it picks itself (-displayfd: runs side by side never share a
# server), waits until it answers, exports DISPLAY and sets XVFB_PID. -noreset: by default
# the server resets when its last client leaves and drops a client that connects during the
# reset, as the program did right after the caller's probe had disconnected. Returns non-zero
# with a message on stderr when Xvfb does not start or gives no display within 10 s; the
# caller stops.
start_virtual_display() {
    local work=$1 screen=${2:-1280x1024x24}
    command -v Xvfb >/dev/null || {
        echo "Xvfb is not installed (Debian package xvfb)" >&2
        return 1
    }
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
        3>"$work/display" >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 200); do
        [ -s "$work/display" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || {
            echo "Xvfb did not start" >&2
            return 1
        }
        sleep 0.05
    done
    [ -s "$work/display" ] || {
        echo "Xvfb gave no display number within 10 s" >&2
        return 1
    }
    kill -0 "$XVFB_PID" 2>/dev/null || {
        echo "Xvfb ended right after it started" >&2
        return 1
    }
    export DISPLAY=":$(head -n 1 "$work/display")"
}
