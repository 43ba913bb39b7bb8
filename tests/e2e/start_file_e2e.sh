#!/usr/bin/env bash
# The real program started as the menu entry starts it with a file (its Exec line, "%f" the
# file), on its own Xvfb display: a file that cannot be opened shows the "Error" box once the
# main window is up and the splash gone; after "OK" the program goes on, and "Закрыть" ends it
# with status 0.
# Usage: start_file_e2e.sh PATH_TO_PESKOMER DESKTOP_ENTRY
. "$(dirname "$0")/prologue.sh" "$1"
entry=$2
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
wait_for_window "main window" "$main_title"
main_window=$found
wait_for_window "\"Error\" box after the main window" '^Error$'
box=$found
visible_window "$main_title" >/dev/null || fail "the main window went when the box came"
visible_window '^Form_Zast$' >/dev/null && fail "the box came while the splash was on view"
xdotool windowfocus --sync "$box" key Return
box_closed() { ! visible_window '^Error$' >/dev/null; }
wait_until "closing of the \"Error\" box by Return" box_closed
kill -0 "$program_pid" 2>/dev/null || fail "the program ended with the box"

close_program "$main_window"
echo "the \"Error\" box came after the main window; the program went on"
