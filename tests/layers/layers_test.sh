#!/usr/bin/env bash
# The floors of the code and the way their includes may point: only down. Run with the
# repository's top folder; prints every include that points up or sideways, and fails on one.
#
#   engine/  links the C++ library only: no survey/, ui/ or Qt
#   survey/  the engine only: no ui/ or Qt
#   batch/   survey/ and the engine: no ui/ or Qt
#   ui/ floors, lowest first: base, model, charts, output, documents, register, platform,
#   windows; a floor includes itself and what its line below allows
#   ui/base/ and ui/model/: Qt Core only (no QtGui, no QtWidgets header)
#   nothing outside ui/windows/ includes ui/windows/, and nothing outside tests/ a test file
set -uo pipefail
top=${1:-.}
cd "$top" || exit 2

declare -A allowed=(
    [base]="base"
    [model]="base model"
    [charts]="base model charts"
    [output]="base model charts output"
    [documents]="base model documents"
    [register]="base model documents register"
    [platform]="base platform"
    [windows]="base model charts output documents register platform windows"
)
# Headers of QtGui and QtWidgets by name: what the Core-only floors must not include.
gui_headers='Q(Widget|Dialog|Label|LineEdit|PushButton|ToolButton|MessageBox|MainWindow|Menu|MenuBar|Action|Application|Painter|PainterPath|Pen|Brush|Image|Pixmap|Icon|Font|FontMetrics|FontMetricsF|Color|Palette|PdfWriter|PaintDevice|PagedPaintDevice|TextDocument|GuiApplication|Screen|UndoStack|UndoCommand|KeyEvent|Shortcut|TableView|HeaderView|FileDialog|PrintDialog|Printer)>|<Qt(Gui|Widgets|PrintSupport)/'

faults=0
fault() {
    echo "$1"
    faults=$((faults + 1))
}

includes_of() {  # file -> every quoted include
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$1"
}

while IFS= read -r file; do
    case "$file" in
        engine/*|survey/*|batch/*)
            grep -nE '#[[:space:]]*include[[:space:]]*<Q' "$file" | sed "s|^|$file: Qt in a Qt-free floor: |" |
                while IFS= read -r line; do echo "$line"; done
            grep -qE '#[[:space:]]*include[[:space:]]*<Q' "$file" && faults=$((faults + 1))
            for inc in $(includes_of "$file"); do
                case "$file:$inc" in
                    engine/*:engine/*|survey/*:engine/*|survey/*:survey/*|batch/*:engine/*|batch/*:survey/*|batch/*:batch/*) ;;
                    *:*/*) fault "$file: includes $inc" ;;
                esac
            done
            ;;
        ui/*)
            floor=${file#ui/}
            floor=${floor%%/*}
            for inc in $(includes_of "$file"); do
                case "$inc" in
                    ui/*)
                        target=${inc#ui/}
                        target=${target%%/*}
                        [[ " ${allowed[$floor]:-} " == *" $target "* ]] ||
                            fault "$file (ui/$floor) includes $inc (ui/$target)"
                        ;;
                    tests/*) fault "$file: includes a test file $inc" ;;
                esac
            done
            if [[ $floor == base || $floor == model ]] && grep -qE "#[[:space:]]*include[[:space:]]*<($gui_headers)" "$file"; then
                fault "$file: ui/$floor is Qt Core only, but it includes $(grep -oE "<($gui_headers)" "$file" | head -1)"
            fi
            ;;
        app/*|bench/*)
            for inc in $(includes_of "$file"); do
                [[ $inc == tests/* ]] && fault "$file: includes a test file $inc"
            done
            ;;
    esac
done < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h')

if [ "$faults" -gt 0 ]; then
    echo "$faults include(s) point the wrong way"
    exit 1
fi
echo "every include points down"
