#!/usr/bin/env bash
# Checks the Debian package that scripts/package makes, as Debian checks packages, without
# installing it: its name and control fields, every file it holds (and nothing else), lintian
# without an error, the AppStream metadata, the menu entry and the manual pages through their
# validators, the file types alike in the entry, the metadata and the MIME database, the
# changelog, and the batch tool from the package naming the version.
# Usage: package_test.sh PACKAGE.deb VERSION
set -u
deb=$1
version=$2
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
for tool in dpkg-deb lintian appstreamcli desktop-file-validate man update-mime-database \
    dpkg-parsechangelog; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done
[ -f "$deb" ] || { echo "FAIL: no package at $deb"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
id=io.github.peskomer.Peskomer

[ "$(basename "$deb")" = "peskomer_${version}_amd64.deb" ] ||
    fail "the package is named $(basename "$deb"), not peskomer_${version}_amd64.deb"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = peskomer ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
# The libraries' packages, from dpkg-shlibdeps (libqt6gui6 brings the xcb platform plugin;
# libqpdf29 joins the summary report's parts),
# and the fonts the program draws its text in.
depends=$(field Depends)
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqpdf29 \
    fonts-liberation2; do
    tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qxF "$package" || fail "Depends lacks $package: $depends"
done

# Every file, its owner and its mode: the programs executable, the rest read-only.
expected="-rwxr-xr-x root/root ./usr/bin/peskomer
-rwxr-xr-x root/root ./usr/bin/peskomer-batch
-rw-r--r-- root/root ./usr/share/applications/$id.desktop
-rw-r--r-- root/root ./usr/share/doc/peskomer/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/peskomer/copyright
-rw-r--r-- root/root ./usr/share/icons/hicolor/32x32/apps/peskomer.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/peskomer.svg
-rw-r--r-- root/root ./usr/share/man/man1/peskomer-batch.1.gz
-rw-r--r-- root/root ./usr/share/man/man1/peskomer.1.gz
-rw-r--r-- root/root ./usr/share/metainfo/$id.metainfo.xml
-rw-r--r-- root/root ./usr/share/mime/packages/$id.xml"
listed=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $1, $2, $6}' | LC_ALL=C sort -k3)
[ "$listed" = "$expected" ] ||
    fail "the package's files (>) differ from the expected ones (<):" \
        "$(diff <(echo "$expected") <(echo "$listed"))"
dirs=$(dpkg-deb --contents "$deb" | awk '$1 ~ /^d/ && ($1 != "drwxr-xr-x" || $2 != "root/root")')
[ -z "$dirs" ] || fail "folders not root's or not 0755: $dirs"

# lintian: no error; what else it says is shown.
lintian --info --pedantic "$deb" >"$work/lintian" 2>&1
grep -v 'running with root privileges' "$work/lintian"
grep -q '^E: ' "$work/lintian" && fail "lintian reports errors"

root=$work/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share

appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >"$work/appstream" 2>&1 ||
    fail "appstreamcli validate rejects the metadata: $(cat "$work/appstream")"
grep -qE '^ *E: ' "$work/appstream" && fail "appstreamcli reports errors: $(cat "$work/appstream")"
appstreamcli validate-tree --no-net "$root" >"$work/tree" 2>&1 ||
    fail "appstreamcli validate-tree rejects the tree: $(cat "$work/tree")"

entry=$share/applications/$id.desktop
desktop-file-validate "$entry" >"$work/desktop" 2>&1 ||
    fail "desktop-file-validate rejects the entry: $(cat "$work/desktop")"
value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value Exec)" = "peskomer %f" ] || fail "the entry runs \"$(value Exec)\""
[ "$(value Categories)" = "Science;Education;" ] || fail "Categories=$(value Categories)"
[ -n "$(value 'Name\[ru\]')$(value 'GenericName\[ru\]')" ] || fail "the entry has no Russian name"
[ -n "$(value 'Comment\[ru\]')" ] || fail "the entry has no Russian comment"

# The file types: the same ones in the entry, the metadata and the MIME package, and the
# MIME database built from that package gives them the files' patterns.
entry_types=$(value MimeType | tr ';' '\n' | sed '/^$/d' | sort)
info_types=$(sed -n 's|.*<mediatype>\(.*\)</mediatype>.*|\1|p' "$share/metainfo/$id.metainfo.xml" |
    sort)
mime_types=$(sed -n 's|.*<mime-type type="\([^"]*\)".*|\1|p' "$share/mime/packages/$id.xml" | sort)
[ -n "$entry_types" ] || fail "the entry names no MIME type"
[ "$entry_types" = "$info_types" ] ||
    fail "the entry's types ($entry_types) are not the metadata's ($info_types)"
[ "$entry_types" = "$mime_types" ] ||
    fail "the entry's types ($entry_types) are not the MIME package's ($mime_types)"
mkdir -p "$work/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$share/mime/packages/$id.xml" "$work/mime/packages/"
update-mime-database "$work/mime" >"$work/mime.log" 2>&1 ||
    fail "update-mime-database rejects the MIME package: $(cat "$work/mime.log")"
for glob in application/x-peskomer-sample:*.peskomer \
    application/x-peskomer-survey:*.peskomer-survey; do
    grep -qxF "$glob" <(cut -d: -f2- "$work/mime/globs2") ||
        fail "the MIME database lacks $glob"
done

# The manual pages render without a warning; the batch tool's page names every option of its
# --help and every column it writes (a numbered column by its first and last).
page_text() { MANWIDTH=200 man -l -E UTF-8 "$share/man/man1/$1.1.gz" 2>/dev/null; }
for page in peskomer peskomer-batch; do
    man -l --warnings -E UTF-8 "$share/man/man1/$page.1.gz" >/dev/null 2>"$work/man.err" ||
        fail "man cannot render $page.1"
    [ -s "$work/man.err" ] && fail "man warns on $page.1: $(cat "$work/man.err")"
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" EXAMPLES; do
        page_text "$page" | grep -q "^$section" || fail "$page.1 has no $section section"
    done
    page_text "$page" | tail -n 1 | grep -qF "Peskomer $version" ||
        fail "$page.1 does not name the version $version"
done
batch=$root/usr/bin/peskomer-batch
# The page's source, with groff's minus signs as hyphens: rendering could hyphenate a name.
batch_page=$(zcat "$share/man/man1/peskomer-batch.1.gz" | sed 's/\\-/-/g')
for option in $("$batch" --help | grep -oE '(^| )--?[a-z]+' | sort -u); do
    grep -qF -- "$option" <<<"$batch_page" || fail "peskomer-batch.1 lacks the option $option"
done
header='Sample;Fraction1;Fraction2;Fraction3;Fraction4;Fraction5;Fraction6;Fraction7;Fraction8;Fraction9;Fraction10;Fraction11;Porosity;FlowAngle;RockUnitWeight;WaterUnitWeight;FiltrationCoef;Viscosity;WaterTemperature;Mode;TargetVelocity'
printf '%s\nA;0;12,2;3,6;14,1;36,2;24,8;9,1;0;0;0;0;0,42;90;2,6;0,9807;1,3;0,0176;;;3,2\n' \
    "$header" >"$work/table.csv"
"$batch" "$work/table.csv" -o "$work/out.csv" || fail "the packaged peskomer-batch failed"
for column in $(head -n 1 "$work/out.csv" | tr ';' '\n' | grep -vx Sample); do
    base=$(sed 's/[0-9]*$//' <<<"$column")
    grep -qE "(^|[ ,])$column([ ,.]|$)" <<<"$batch_page" ||
        grep -qF "${base}1 \" ... \" ${base}11" <<<"$batch_page" ||
        fail "peskomer-batch.1 lacks the column $column"
done
[ "$("$batch" --version)" = "peskomer-batch $version" ] ||
    fail "the packaged peskomer-batch --version says \"$("$batch" --version)\""

# The changelog: gzip -9n (no name, no time stamp), Debian's format, this version first.
changelog=$share/doc/peskomer/changelog.gz
gzip -t "$changelog" || fail "changelog.gz is no gzip file"
header=$(od -An -tx1 -N10 "$changelog" | tr -d ' \n')
[ "${header:6:2}" = 00 ] || fail "changelog.gz keeps a file name (flags ${header:6:2})"
[ "${header:8:8}" = 00000000 ] || fail "changelog.gz keeps a time stamp"
[ "${header:16:2}" = 02 ] || fail "changelog.gz is not compressed with -9"
zcat "$changelog" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
    fail "the changelog's latest entry is not $version"
head -n 1 "$share/doc/peskomer/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in Debian's machine-readable format"

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "package $(basename "$deb"): all checks passed"
