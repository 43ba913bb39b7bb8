#!/usr/bin/env bash
# The real program on its own Xvfb display with the xcb platform, driven as a user does:
# "Пример", "Вычислить", then Ctrl+E while the grid's cell editor has the keyboard focus (as
# it has from the start; X11's key scheme gives Ctrl+E to a line editor unless the menu's
# shortcut comes first), the path typed into the program's own file dialog, Enter. The PDF
# must appear whole: A4, four pages, the example's figures in its text.
# Usage: report_e2e.sh PATH_TO_PESKOMER
. "$(dirname "$0")/prologue.sh" "$1" pdftotext pdfinfo

QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!

wait_for_window "main window" '^   Фильтрационная и морозная прочность песчаного грунта$'
main_window=$found
height=$(xdotool getwindowgeometry "$main_window" | sed -n 's/.*Geometry: 847x//p')
top=$((height - 628 - 22))  # the menu bar above the 847 x 628 client area
# The focus gives the window its first activation, which puts zeros into the grid. What
# follows needs no waiting: the program takes the clicks and keys of one X client in the
# order they are sent, after that focus.
xdotool windowfocus --sync "$main_window"
# "Пример" and "Вычислить" in the bottom panel, which starts at 551 in the client area.
for x_y in "356 589" "552 587"; do
    set -- $x_y
    xdotool mousemove --window "$main_window" "$1" $(($2 + top)) click 1
done

before=$(program_windows)
xdotool key ctrl+e
wait_for_new_window "file dialog after Ctrl+E in the grid's cell" "$before"
dialog=$found
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a
xdotool type --delay 20 "$work/report"
xdotool key Return

pdf=$work/report.pdf  # ".pdf" added to the name typed; written whole or not at all
wait_for_file "$pdf"
info=$(pdfinfo "$pdf") || fail "pdfinfo cannot read the file"
echo "$info" | grep -q '(A4)' || fail "not A4: $info"
echo "$info" | grep -Eq '^Pages: +4$' || fail "not four pages: $info"
text=$(pdftotext "$pdf" -) || fail "pdftotext cannot read the file"
for figure in '0[,.]00910' '24[,.]69937' '0[,.]08434 – 0[,.]14623' 'Страница 1 из'; do
    echo "$text" | grep -Eq "$figure" || fail "the report's text has no $figure"
done
echo "report written by Ctrl+E: $(echo "$info" | grep -E '^(Pages|Page size)' | tr -s ' ' | paste -sd ';')"
