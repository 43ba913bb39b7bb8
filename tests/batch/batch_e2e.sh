#!/usr/bin/env bash
# The built peskomer-batch on files in a temporary folder: encodings in and out, standard
# input and output, exit statuses, error messages naming the file, and the output file that
# is never the input and never left half written; --version names the program's version; the
# sieve sheets of batch/examples/sieve.csv and the elements' statistics beside the rows; under
# a Russian locale, the system's reasons in Russian and the tables' bytes unchanged.
# Usage: batch_e2e.sh PESKOMER_BATCH MAKE_TABLE VERSION
set -u
# The system's reasons are matched in English, as the "C" locale gives them; the Russian
# locale has its own checks at the end.
export LC_ALL=C
tool=$1
make_table=$2
version=$3
examples=$(cd "$(dirname "$0")/../../batch/examples" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# expect_status WANTED COMMAND...: runs the command, stderr into $dir/err.
expect_status() {
    local wanted=$1
    shift
    "$@" 2>"$dir/err"
    local got=$?
    [ "$got" -eq "$wanted" ] || fail "$* exited with $got, not $wanted: $(cat "$dir/err")"
}

header='Sample;Fraction1;Fraction2;Fraction3;Fraction4;Fraction5;Fraction6;Fraction7;Fraction8;Fraction9;Fraction10;Fraction11;Porosity;FlowAngle;RockUnitWeight;WaterUnitWeight;FiltrationCoef;Viscosity;WaterTemperature'
good='0;12,2;3,6;14,1;36,2;24,8;9,1;0;0;0;0;0,42;90;2,6;0,9807;1,3;0,0176;'
printf '%s\n%s\n%s\n' "$header" "A;$good" "B;$good" >"$dir/good.csv"
printf '%s\n%s\n%s\n' "$header" "A;$good" "B;${good/0,42/}" >"$dir/bad_row.csv"
printf '%s\n%s\n' "${header/;Porosity/}" "A;$good" >"$dir/no_porosity.csv"

expect_status 0 "$tool" --help >/dev/null
"$tool" --help | grep -q Fraction11 || fail "--help does not list the columns"
expect_status 2 "$tool" --frobnicate "$dir/good.csv"
"$tool" --help | grep -q -- --version || fail "--help does not list --version"
"$tool" --help | grep -q -- --statistics || fail "--help does not list --statistics"
# --version answers alone, whatever else the line names, and reads no table.
for line in "--version" "--version $dir/missing.csv" "-j 2 --version"; do
    # shellcheck disable=SC2086
    expect_status 0 "$tool" $line >"$dir/version"
    [ "$(cat "$dir/version")" = "peskomer-batch $version" ] ||
        fail "\"$line\" printed \"$(cat "$dir/version")\", not \"peskomer-batch $version\""
done

# Standard output, and the same from standard input.
expect_status 0 "$tool" "$dir/good.csv" >"$dir/good.out"
[ -s "$dir/err" ] && fail "a good table printed on stderr: $(cat "$dir/err")"
[ "$(wc -l <"$dir/good.out")" -eq 3 ] || fail "the output has not one line per row and a header"
head -c 3 "$dir/good.out" | od -An -tx1 | grep -q 'ef bb bf' && fail "UTF-8 input gave a BOM"
grep -q ';ok$' "$dir/good.out" || fail "the good rows are not ok"
# The criteria of internal stability between the verdicts and SandName; the example's verdicts.
criteria='D5;D15;D20;D30;D85;D90;CurvatureCoef;KezdiRatio;KezdiSplitDiameter;KezdiVerdict;KenneyLauMinRatio;KenneyLauMinF;KenneyLauLimitF;KenneyLauVerdict;LiFanninVerdict;BurenkovaCoarseRatio;BurenkovaFineRatio;BurenkovaVerdict;WanFellProbability;WanFellSoilGroup;CriteriaRemarks'
head -n 1 "$dir/good.out" | grep -q ";FrostHeaveClass;$criteria;SandName;" ||
    fail "the criteria columns are not between FrostHeaveClass and SandName: $(head -n 1 "$dir/good.out")"
grep -q ';Unstable;[0-9,]*;[0-9,]*;[0-9,]*;Unstable;Unstable;[0-9,]*;[0-9,]*;Stable;[0-9,]*;SiltSandGravel;;песок пылеватый;' "$dir/good.out" ||
    fail "the example's criteria verdicts are not written"
"$tool" <"$dir/good.csv" | cmp -s - "$dir/good.out" || fail "standard input differs from a file"
"$tool" - <"$dir/good.csv" | cmp -s - "$dir/good.out" || fail "\"-\" differs from a file"

# Exit statuses: 1 for a row that is not ok, 2 for a table that cannot be computed.
expect_status 1 "$tool" "$dir/bad_row.csv" -o "$dir/bad_row.out"
grep -q ';Заполните поле пористости!$' "$dir/bad_row.out" ||
    fail "the bad row's Status is missing"
grep -q 'не рассчитано строк: 1 из 2' "$dir/err" || fail "no count of failed rows on stderr"
echo "earlier output" >"$dir/kept.out"
expect_status 2 "$tool" "$dir/no_porosity.csv" -o "$dir/kept.out"
grep -q "no_porosity.csv: в заголовке нет столбца Porosity" "$dir/err" ||
    fail "the missing column is not named with its file: $(cat "$dir/err")"
[ "$(cat "$dir/kept.out")" = "earlier output" ] || fail "a failed run touched the old output"
expect_status 2 "$tool" "$dir/missing.csv"
grep -q "missing.csv.*No such file or directory" "$dir/err" ||
    fail "an unreadable input is not named with the reason: $(cat "$dir/err")"
expect_status 2 "$tool" "$dir/good.csv" -o "$dir/no/such/folder/out.csv"
grep -q "no/such/folder/out.csv.*No such file or directory" "$dir/err" ||
    fail "an unwritable output is not named with the reason: $(cat "$dir/err")"
mkfifo "$dir/pipe"
cat "$dir/pipe" >"$dir/piped.out" &
expect_status 0 "$tool" "$dir/good.csv" -o "$dir/pipe"
wait
cmp -s "$dir/piped.out" "$dir/good.out" || fail "a named pipe as output did not get the table"
expect_status 2 sh -c "'$tool' '$dir/good.csv' >/dev/full"
grep -q "No space left on device" "$dir/err" || fail "a full disk is not reported: $(cat "$dir/err")"
ln -s "$dir/kept.out" "$dir/link.out"
expect_status 0 "$tool" "$dir/good.csv" -o "$dir/link.out"
[ -L "$dir/link.out" ] || fail "writing through a symbolic link replaced the link"
cmp -s "$dir/kept.out" "$dir/good.out" || fail "the file behind a symbolic link was not written"
leftovers=$(find "$dir" -name '*.out.*')
[ -z "$leftovers" ] || fail "temporary files left behind: $leftovers"

# A file-size limit one byte below the output's size (SIGXFSZ ignored, so that the write
# fails with EFBIG): exit 2, the file named, the old output whole, no temporary file left; at
# the size itself the output is written.
size=$(stat -c %s "$dir/good.out")
echo "earlier output" >"$dir/limited.out"
expect_status 2 sh -c "trap '' XFSZ; exec prlimit --fsize=$((size - 1)) '$tool' '$dir/good.csv' -o '$dir/limited.out'"
grep -q "limited.out.*File too large" "$dir/err" || fail "a size limit is not reported: $(cat "$dir/err")"
[ "$(cat "$dir/limited.out")" = "earlier output" ] || fail "a size limit touched the old output"
expect_status 0 sh -c "trap '' XFSZ; exec prlimit --fsize=$size '$tool' '$dir/good.csv' -o '$dir/limited.out'"
cmp -s "$dir/limited.out" "$dir/good.out" || fail "an output of the limit's size is not whole"
chmod 600 "$dir/limited.out"
expect_status 0 "$tool" "$dir/good.csv" -o "$dir/limited.out"
[ "$(stat -c %a "$dir/limited.out")" = 600 ] || fail "replacing the output changed its permissions"
leftovers=$(find "$dir" -name '*.out.*')
[ -z "$leftovers" ] || fail "temporary files left behind: $leftovers"

# The input is never written over: by name, through a hard link, or as standard output.
cp "$dir/good.csv" "$dir/input.csv"
ln "$dir/input.csv" "$dir/link.csv"
expect_status 2 "$tool" "$dir/input.csv" -o "$dir/input.csv"
grep -q "input.csv.*input.csv" "$dir/err" || fail "the refusal does not name both files"
expect_status 2 "$tool" "$dir/input.csv" -o "$dir/link.csv"
expect_status 2 sh -c "'$tool' '$dir/input.csv' >>'$dir/input.csv'"
expect_status 2 sh -c "'$tool' <'$dir/input.csv' >>'$dir/input.csv'"
cmp -s "$dir/input.csv" "$dir/good.csv" || fail "the input file was changed"

# Encodings: the output keeps the input's (Windows-1251, UTF-8 with or without a BOM) unless
# --encoding names another; a UTF-8 output of a Windows-1251 input gets a BOM.
printf '%s\n%s\n' "$header" "$(printf '\xce\xe1\xf0-1');$good" >"$dir/cp1251.csv"
expect_status 0 "$tool" "$dir/cp1251.csv" -o "$dir/cp1251.out"
head -c 3 "$dir/cp1251.out" | od -An -tx1 | grep -q 'ef bb bf' && fail "a BOM on a Windows-1251 output"
grep -q "^$(printf '\xce\xe1\xf0')-1;" "$dir/cp1251.out" || fail "the name is not kept in Windows-1251"
expect_status 0 "$tool" --encoding utf-8 "$dir/cp1251.csv" -o "$dir/cp1251-utf8.out"
head -c 3 "$dir/cp1251-utf8.out" | od -An -tx1 | grep -q 'ef bb bf' || fail "no BOM after Windows-1251"
grep -q '^Обр-1;' "$dir/cp1251-utf8.out" || fail "the Windows-1251 name is not read as Cyrillic"
tail -c +4 "$dir/cp1251-utf8.out" | iconv -f UTF-8 -t CP1251 | cmp -s - "$dir/cp1251.out" ||
    fail "the Windows-1251 output is not the UTF-8 one in the code page"
expect_status 0 "$tool" --encoding cp1251 "$dir/good.csv" -o "$dir/good-cp1251.out"
iconv -f UTF-8 -t CP1251 "$dir/good.out" | cmp -s - "$dir/good-cp1251.out" ||
    fail "--encoding cp1251 did not write the table in the code page"
expect_status 2 "$tool" --encoding koi8-r "$dir/good.csv"
grep -q "после --encoding нужно utf-8 или cp1251" "$dir/err" || fail "a bad --encoding is not named"
printf '\xef\xbb\xbf' | cat - "$dir/good.csv" >"$dir/bom.csv"
expect_status 0 "$tool" "$dir/bom.csv" -o "$dir/bom.out"
head -c 3 "$dir/bom.out" | od -An -tx1 | grep -q 'ef bb bf' || fail "a BOM input gave no BOM"
tail -c +4 "$dir/bom.out" | cmp -s - "$dir/good.out" || fail "a BOM changed the table"

# Line ends: CR LF in, CR LF out.
sed 's/$/\r/' "$dir/good.csv" >"$dir/crlf.csv"
expect_status 0 "$tool" "$dir/crlf.csv" -o "$dir/crlf.out"
[ "$(grep -c $'\r$' "$dir/crlf.out")" -eq 3 ] || fail "not every line of a CR LF table ends so"
tr -d '\r' <"$dir/crlf.out" | cmp -s - "$dir/good.out" || fail "CR LF changed the table"

# The sieve sheets of batch/examples/sieve.csv: each row's contents, loss, name, remarks and
# Status, by column name (no cell of its output holds a quoted ";").
# cell FILE ROW COLUMN: the cell of data row ROW (from 1).
cell() {
    awk -F';' -v row="$2" -v name="$3" \
        'NR == 1 { for (i = 1; i <= NF; i++) if ($i == name) c = i } NR == row + 1 { print $c }' "$1"
}
expect_status 1 "$tool" "$examples/sieve.csv" -o "$dir/sieve.out"
grep -q 'не рассчитано строк: 1 из 7' "$dir/err" || fail "sieve.csv: not one refused row: $(cat "$dir/err")"
expect_cell() {  # ROW COLUMN TEXT
    local got
    got=$(cell "$dir/sieve.out" "$1" "$2")
    [ "$got" = "$3" ] || fail "sieve.csv row $1 $2: \"$got\", not \"$3\""
}
expect_cell 1 Fraction6 "39,36"
expect_cell 1 MassLossPercent "0,3"
expect_cell 1 SandName "песок средней крупности"
expect_cell 2 Fraction1 "2,9"
expect_cell 2 Fraction5 "55,39"
expect_cell 2 SandName "песок пылеватый"
expect_cell 3 Fraction11 "34,7"
expect_cell 3 SandName "гравийный грунт"
expect_cell 3 Remarks "coarse-grained"
expect_cell 4 SandName "дресвяный грунт"
expect_cell 5 Status "Потеря массы при просеивании 1,04 % больше допустимого 1 %: анализ следует повторить"
expect_cell 5 Fraction1 ""
expect_cell 6 Fraction5 "36,7"
expect_cell 6 MassLossPercent ""
expect_cell 6 Remarks "sieve-disagrees"
expect_cell 7 Remarks "sample-mass-small"
expect_cell 7 Status "ok"
# Fed back in, its rows have their contents: the same figures, none now from a sheet.
expect_status 1 "$tool" "$dir/sieve.out" -o "$dir/sieve-again.out"
for column in FractionTotal MeanDiameter D10 KKrueger SandName Status; do
    for row in 1 2 3 4 5 6 7; do
        [ "$(cell "$dir/sieve-again.out" $row $column)" = "$(cell "$dir/sieve.out" $row $column)" ] ||
            fail "sieve.csv fed back changed $column of row $row"
    done
done

# The elements' statistics beside the rows (--statistics): in the output's format, never the
# input or the output, nothing written when either cannot be.
stat_header='Layer;Characteristic;N;Excluded;ExcludedRows;Normative;Min;Max;StdDev;Variation;Design085Low;Design085High;Design095Low;Design095High;Warnings'
expect_status 1 "$tool" "$examples/sieve.csv" -o "$dir/sieve.out" --statistics "$dir/sieve-stat.out"
[ "$(head -n 1 "$dir/sieve-stat.out")" = "$stat_header" ] || fail "the statistics' header: $(head -n 1 "$dir/sieve-stat.out")"
[ "$(grep -c '^1;' "$dir/sieve-stat.out")" -eq "$(grep -c '^2;' "$dir/sieve-stat.out")" ] &&
    [ "$(grep -c '^1;' "$dir/sieve-stat.out")" -gt 30 ] ||
    fail "not one line per characteristic for each element of sieve.csv"
# Element 1 is rows 1, 2, 6 and 7: row 2's 2,9 % finer than 0,005 mm is excluded.
grep -q '^1;Fraction1;3;1;2;0;0;0;0;;;;;;few-values$' "$dir/sieve-stat.out" ||
    fail "the outlier of element 1 is not excluded: $(grep '^1;Fraction1;' "$dir/sieve-stat.out")"
# Element 2 is rows 3 and 4; row 5 was refused.
grep -q '^2;Porosity;2;0;;' "$dir/sieve-stat.out" || fail "element 2 has not two porosities"
"$tool" "$examples/sieve.csv" 2>/dev/null | cmp -s - "$dir/sieve.out" || fail "--statistics changed the rows"

printf '%s\n' "Layer;$header" "ИГЭ-1;A;$good" "ИГЭ-1;B;$good" "2;C;${good/0,42/0,4}" >"$dir/layers.csv"
iconv -f UTF-8 -t CP1251 "$dir/layers.csv" | sed 's/$/\r/' >"$dir/layers-cp1251.csv"
expect_status 0 "$tool" "$dir/layers.csv" -o "$dir/layers.out" --statistics "$dir/layers-stat.out"
expect_status 0 "$tool" "$dir/layers-cp1251.csv" -o "$dir/layers-cp1251.out" \
    --statistics "$dir/layers-cp1251-stat.out"
iconv -f UTF-8 -t CP1251 "$dir/layers-stat.out" | sed 's/$/\r/' |
    cmp -s - "$dir/layers-cp1251-stat.out" ||
    fail "the statistics of a Windows-1251 CR LF table are not in its encoding and line ends"
expect_status 0 "$tool" --encoding utf-8 "$dir/layers-cp1251.csv" -o "$dir/layers-bom.out" \
    --statistics "$dir/layers-bom-stat.out"
head -c 3 "$dir/layers-bom-stat.out" | od -An -tx1 | grep -q 'ef bb bf' ||
    fail "no BOM on the statistics of a BOM output"
expect_status 0 "$tool" "$dir/layers.csv" -o "$dir/layers.out" --statistics - >"$dir/layers-stdout.out"
cmp -s "$dir/layers-stdout.out" "$dir/layers-stat.out" || fail "--statistics - did not write standard output"

echo "earlier output" >"$dir/kept.out"
cp "$dir/layers.csv" "$dir/layers-kept.csv"
ln "$dir/kept.out" "$dir/kept-link.out"
for target in "$dir/layers.csv" "$dir/kept.out" "$dir/kept-link.out" "$dir/no/such/folder/stat.csv"; do
    expect_status 2 "$tool" "$dir/layers.csv" -o "$dir/kept.out" --statistics "$target"
    [ "$(cat "$dir/kept.out")" = "earlier output" ] || fail "--statistics $target touched the output"
done
cmp -s "$dir/layers.csv" "$dir/layers-kept.csv" || fail "--statistics wrote over the input"
expect_status 2 "$tool" "$dir/layers.csv" -o "$dir/kept.out" --statistics "$dir/kept.out"
grep -q "вывод статистики «$dir/kept.out» — это вывод таблицы «$dir/kept.out»" "$dir/err" ||
    fail "the statistics as the output are not refused by name: $(cat "$dir/err")"
expect_status 2 "$tool" "$dir/layers.csv" -o "$dir/kept.out" --statistics "$dir/layers.csv"
grep -q "layers.csv» — это входной файл" "$dir/err" ||
    fail "the statistics as the input are not refused: $(cat "$dir/err")"
expect_status 2 "$tool" "$dir/layers.csv" --statistics -
expect_status 2 sh -c "'$tool' '$dir/layers.csv' --statistics '$dir/same.out' >'$dir/same.out'"
expect_status 2 "$tool" "$dir/layers.csv" --statistics
leftovers=$(find "$dir" -name '*.out.*' -o -name '.stat*')
[ -z "$leftovers" ] || fail "temporary files left behind: $leftovers"

# A generated table on four threads and on one: the same bytes.
"$make_table" 20000 >"$dir/big.csv"
expect_status 0 "$tool" -j 4 "$dir/big.csv" -o "$dir/big4.out"
expect_status 0 "$tool" --jobs 1 "$dir/big.csv" -o "$dir/big1.out"
cmp -s "$dir/big4.out" "$dir/big1.out" || fail "four threads wrote another table than one"
[ "$(wc -l <"$dir/big4.out")" -eq 20001 ] || fail "rows were lost on four threads"
# Under a process limit that lets two threads start, or none: the same table, and a word on
# stderr. The limit counts the processes of a user, so the tool runs as one that has none
# (possible only for root).
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null && command -v prlimit >/dev/null; then
    chmod 755 "$dir"
    mkdir -m 777 "$dir/limited"
    for limit in 3 1; do
        # A leak checker's tracing thread at exit would be refused too.
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" expect_status 0 setpriv --reuid=65534 --regid=65534 --clear-groups \
            prlimit --nproc=$limit "$tool" -j 8 "$dir/big.csv" -o "$dir/limited/big.out"
        # A sanitizer's runtime may hold one of the processes the limit allows.
        grep -q "потоков: 0 из 8\|потоков расчёта: [12] из 8" "$dir/err" ||
            fail "a process limit of $limit is not reported: $(cat "$dir/err")"
        cmp -s "$dir/limited/big.out" "$dir/big1.out" || fail "a process limit changed the table"
        [ "$(ls "$dir/limited")" = big.out ] || fail "files left under a process limit"
    done
fi
# Killed while writing its output: nothing is left beside it. The kill comes once the output's
# file is open and has its first bytes.
"$make_table" 200000 >"$dir/long.csv"
mkdir "$dir/killed"
"$tool" -j 1 "$dir/long.csv" -o "$dir/killed/long.out" 2>/dev/null &
pid=$!
written=""
while [ -z "$written" ] && kill -0 "$pid" 2>/dev/null; do
    for fd in /proc/"$pid"/fd/*; do
        if readlink "$fd" 2>/dev/null | grep -q "$dir/killed/" &&
            [ "$(stat -L -c %s "$fd" 2>/dev/null || echo 0)" -gt 0 ]; then
            written=$fd
        fi
    done
done
kill -KILL "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
[ -n "$written" ] || fail "the tool ended before its output could be seen being written"
[ -z "$(ls -A "$dir/killed")" ] || fail "a kill left files: $(ls -A "$dir/killed")"

# Memory on all cores: the input's size and 100 MB at most (the input is read into a buffer
# of its size, the batches in flight are bounded). A sanitizer's own memory hides it.
if ! grep -qa -e __asan_init -e __tsan_init "$tool"; then
    /usr/bin/time -f %M -o "$dir/peak" "$tool" "$dir/long.csv" -o "$dir/long.out"
    limit=$(($(stat -c %s "$dir/long.csv") / 1024 + 100 * 1024))
    [ "$(cat "$dir/peak")" -le "$limit" ] ||
        fail "a table of $(stat -c %s "$dir/long.csv") bytes took $(cat "$dir/peak") KB"
fi
"$make_table" 300 --comma >"$dir/comma.csv"
expect_status 0 "$tool" "$dir/comma.csv" -o "$dir/comma.out"

# A Russian locale, generated when the machine lacks it and can (root, with Debian's locales),
# else skipped: the reasons in Russian (with Debian's libc-l10n), every table's bytes as under
# "C", whatever the locale's decimal comma.
has_russian() { locale -a 2>/dev/null | grep -qix 'ru_RU\.utf-\?8'; }
if ! has_russian && [ "$(id -u)" -eq 0 ] && [ -f /usr/share/i18n/locales/ru_RU ]; then
    localedef -i ru_RU -f UTF-8 ru_RU.UTF-8 2>/dev/null
fi
if has_russian; then
    russian() { env -u LANGUAGE LC_ALL=ru_RU.UTF-8 "$@"; }
    expect_status 2 russian "$tool" "$dir/missing.csv"
    if [ -f /usr/share/locale/ru/LC_MESSAGES/libc.mo ]; then
        grep -q "missing.csv.*Нет такого файла или каталога" "$dir/err" ||
            fail "the reason is not in Russian under ru_RU.UTF-8: $(cat "$dir/err")"
    fi
    for table in good comma cp1251; do
        expect_status 0 russian "$tool" "$dir/$table.csv" -o "$dir/$table-ru.out"
        cmp -s "$dir/$table-ru.out" "$dir/$table.out" ||
            fail "ru_RU.UTF-8 changed the output of $table.csv"
    done
    expect_status 0 russian "$tool" -j 4 "$dir/big.csv" -o "$dir/big-ru.out"
    cmp -s "$dir/big-ru.out" "$dir/big1.out" || fail "ru_RU.UTF-8 changed the output of big.csv"
else
    echo "batch e2e: no ru_RU.UTF-8 locale to be had here, its checks skipped"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "batch e2e: all checks passed"
