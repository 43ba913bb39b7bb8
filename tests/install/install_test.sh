#!/usr/bin/env bash
# Installs the built program under a fresh prefix, as `cmake --install BUILD --prefix DIR`
# does for a user, and checks what lands there: the program, a freedesktop menu entry that
# desktop-file-validate accepts without a remark but the one on its two main categories and
# that starts the installed program with its icon, the icon in the hicolor theme, the batch
# tool, the metadata, file types, manual pages and Debian's documents (tests/package checks
# those), and nothing else.
# Usage: install_test.sh BUILD_DIR [CMAKE]
set -u
build=$1
cmake=${2:-cmake}
fail() {
    echo "FAIL: $*"
    exit 1
}
command -v desktop-file-validate >/dev/null ||
    fail "desktop-file-validate is not installed (Debian package desktop-file-utils)"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
log=$("$cmake" --install "$build" --prefix "$prefix" 2>&1) || fail "cmake --install failed: $log"

expected="bin/peskomer
bin/peskomer-batch
share/applications/io.github.peskomer.Peskomer.desktop
share/doc/peskomer/changelog.gz
share/doc/peskomer/copyright
share/icons/hicolor/32x32/apps/peskomer.png
share/icons/hicolor/scalable/apps/peskomer.svg
share/man/man1/peskomer-batch.1.gz
share/man/man1/peskomer.1.gz
share/metainfo/io.github.peskomer.Peskomer.metainfo.xml
share/mime/packages/io.github.peskomer.Peskomer.xml"
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files (>) differ from the expected ones (<):" \
    "$(diff <(echo "$expected") <(echo "$installed"))"
[ -x "$prefix/bin/peskomer" ] || fail "bin/peskomer is not executable"
[ -x "$prefix/bin/peskomer-batch" ] || fail "bin/peskomer-batch is not executable"
"$prefix/bin/peskomer-batch" --help | grep -q Fraction1 ||
    fail "the installed peskomer-batch does not answer --help"

# Every remark counts, hints included, but one: the entry is meant to stand under both
# "Science" and "Education", and the hint says that it shows up twice in a desktop's menu.
entry=$prefix/share/applications/io.github.peskomer.Peskomer.desktop
remarks=$(desktop-file-validate "$entry" 2>&1) ||
    fail "desktop-file-validate rejects the entry: $remarks"
remarks=$(grep -v 'value "Science;Education;" for key "Categories" .* more than one main category' \
    <<<"$remarks")
[ -z "$remarks" ] || fail "desktop-file-validate remarks on the entry: $remarks"

value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value Type)" = Application ] || fail "the entry is not of type Application"
exec_line=$(value Exec)
[ "$exec_line" = "peskomer %f" ] || fail "the entry runs \"$exec_line\", not the installed peskomer"
icon=$(value Icon)
png=$prefix/share/icons/hicolor/32x32/apps/$icon.png
[ -f "$png" ] || fail "the entry's icon \"$icon\" is not in hicolor/32x32/apps"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
    fail "the entry's icon \"$icon\" is not in hicolor/scalable/apps"
# A PNG's header: the signature, then the IHDR chunk with width and height (big-endian).
header=$(od -An -tx1 -N24 "$png" | tr -d ' \n')
[ "${header:0:16}" = 89504e470d0a1a0a ] || fail "the 32x32 icon is not a PNG file"
[ "${header:32:16}" = 0000002000000020 ] || fail "the 32x32 icon is not 32 x 32 pixels"
echo "installed: $(echo "$installed" | tr '\n' ' ')"
