#!/usr/bin/env bash
# The real program started as the menu entry starts it with a file (its Exec line, "%f" the
# file), on its own Xvfb display: a file that cannot be opened shows the "Error" box once the
# main window is up and the splash gone; after "OK" the program goes on, and "Закрыть" ends it
# with status 0.
# Usage: start_file_e2e.sh PATH_TO_PESKOMER DESKTOP_ENTRY
. "$(dirname "$0")/prologue.sh" "$1"
entry=$2
visible() { LC_ALL=C.UTF-8 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
# wait_for WINDOW_TITLE: prints the window once it is on view; fails after 20 s.
wait_for() {
    local window
    for _ in $(seq 400); do
        window=$(visible "$1")
        [ -n "$window" ] && { echo "$window"; return 0; }
        kill -0 "$program_pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}
main_title='^   Фильтрационная и морозная прочность песчаного грунта$'

# The entry's command line, word by word, with the built program and the file in its place.
file="$work/нет такой пробы.peskomer"
command=()
for word in $(sed -n 's/^Exec=//p' "$entry"); do
    case $word in
        peskomer) command+=("$program") ;;
        %f) command+=("$file") ;;
        *) command+=("$word") ;;
    esac
done
[ "${#command[@]}" -eq 2 ] && [ "${command[1]}" = "$file" ] ||
    fail "the entry's Exec line does not hand over one file: $(grep '^Exec=' "$entry")"

QT_QPA_PLATFORM=xcb "${command[@]}" &
program_pid=$!
main_window=$(wait_for "$main_title") || fail "no main window within 20 s"
box=$(wait_for '^Error$') || fail "no \"Error\" box within 20 s of the main window"
[ -n "$(visible "$main_title")" ] || fail "the main window went when the box came"
[ -z "$(visible '^Form_Zast$')" ] || fail "the box came while the splash was on view"
xdotool windowfocus --sync "$box" key Return
for _ in $(seq 100); do
    [ -z "$(visible '^Error$')" ] && break
    sleep 0.05
done
[ -z "$(visible '^Error$')" ] || fail "Return did not close the \"Error\" box"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended with the box"

close_program "$main_window"
echo "the \"Error\" box came after the main window; the program went on"
