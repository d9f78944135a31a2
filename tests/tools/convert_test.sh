#!/usr/bin/env bash
# End to end: the native "menupack convert" on a folder of page files in every encoding.
# Usage: convert_test.sh PATH/TO/menupack PATH/TO/menucheck
set -euo pipefail
menupack=$(realpath "$1")
menucheck=$(realpath "$2")
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

utf16le() { printf '\xff\xfe'; printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE; }
page='[MENU]\nNAME=Käse\nPAGETYPE=MAINPAGE\n[TEXT-000]\nPOSITION=(10,10,200,30)\nTEXTCOLOR=(0,0,0)\nTEXT=Grüße €\n'
expected=$(printf "$page" | sed 's/$/\r/' | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } | od -An -tx1)

mkdir -p Menu/RESOURCE/sub
printf "$page" > Menu/RESOURCE/START.MENU                                    # UTF-8
{ printf '\xef\xbb\xbf'; printf "$page"; } > Menu/RESOURCE/sub/MARK.MENU       # UTF-8 with mark
printf "$page" | iconv -f UTF-8 -t WINDOWS-1252 > Menu/RESOURCE/ANSI.menu     # ANSI
{ printf '\xfe\xff'; printf "$page" | sed 's/$/\r/' | iconv -f UTF-8 -t UTF-16BE; } > Menu/RESOURCE/BE.MENU
utf16le "$(printf "$page")" > Menu/RESOURCE/LE.MENU
cp Menu/RESOURCE/LE.MENU le-before
printf '\xff\xfe[\x00\x00\xdc' > Menu/RESOURCE/BROKEN.MENU                     # a lone surrogate
cp Menu/RESOURCE/BROKEN.MENU broken-before
printf 'not a page' > Menu/RESOURCE/notes.txt

# Before: the checker names the encoding and the command that converts it.
set +e; "$menucheck" Menu > check.txt; status=$?; set -e
[ "$status" -eq 1 ] || fail "menucheck on a UTF-8 project exited $status"
grep -q 'RESOURCE/START.MENU: the file is UTF-8;.*menupack convert FOLDER' check.txt ||
  { cat check.txt >&2; fail "no encoding finding for the UTF-8 START.MENU"; }

set +e; "$menupack" convert Menu > out.txt 2> err.txt; status=$?; set -e
[ "$status" -eq 1 ] || fail "convert with an undecodable file exited $status"
for line in 'RESOURCE/ANSI.menu: converted from ANSI (Windows-1252)' \
            'RESOURCE/BE.MENU: converted from UTF-16 big-endian' \
            'RESOURCE/LE.MENU: already UTF-16 LE' \
            'RESOURCE/START.MENU: converted from UTF-8 to' \
            'RESOURCE/sub/MARK.MENU: converted from UTF-8 with byte-order mark'; do
  grep -qF "$line" out.txt || { cat out.txt err.txt >&2; fail "missing line: $line"; }
done
grep -qF 'RESOURCE/BROKEN.MENU: cannot be decoded' err.txt || fail "no message for BROKEN.MENU"
cmp -s Menu/RESOURCE/LE.MENU le-before || fail "LE.MENU was changed"
for file in START.MENU sub/MARK.MENU ANSI.menu BE.MENU; do
  [ "$(od -An -tx1 < "Menu/RESOURCE/$file")" = "$expected" ] || fail "$file is not the UTF-16 LE text"
done
cmp -s Menu/RESOURCE/BROKEN.MENU broken-before || fail "BROKEN.MENU was changed"
cmp -s Menu/RESOURCE/notes.txt <(printf 'not a page') || fail "notes.txt was changed"
[ -z "$(find Menu -name '*.~convert*')" ] || fail "a temporary file was left"

# After: clean of encoding findings; a second run changes nothing.
rm Menu/RESOURCE/BROKEN.MENU
set +e; "$menucheck" Menu > check.txt; status=$?; set -e
if grep -q '(encoding)\|(unreadable-text)' check.txt; then cat check.txt >&2; fail "encoding findings remain"; fi
cp Menu/RESOURCE/START.MENU start-before
"$menupack" convert Menu > out.txt || fail "a second convert failed"
cmp -s Menu/RESOURCE/START.MENU start-before || fail "a second convert changed START.MENU"

# No temporary file can be made beside START.MENU (every name is taken): the old file stays whole.
printf "$page" > Menu/RESOURCE/START.MENU
cp Menu/RESOURCE/START.MENU start-before
mkdir Menu/RESOURCE/START.MENU.~convert
for n in 1 2 3 4 5 6 7 8 9; do mkdir "Menu/RESOURCE/START.MENU.~convert$n"; done
set +e; "$menupack" convert Menu > out.txt 2> err.txt; status=$?; set -e
[ "$status" -eq 1 ] || fail "convert without room for a temporary file exited $status"
grep -qF 'RESOURCE/START.MENU: could not be written: left as it was' err.txt || fail "no write failure"
cmp -s Menu/RESOURCE/START.MENU start-before || fail "START.MENU was damaged"
set +e; "$menupack" convert nowhere > out.txt 2> err.txt; status=$?; set -e
[ "$status" -eq 1 ] || fail "convert of a missing folder exited $status"
echo "menupack convert end-to-end: all passed"
