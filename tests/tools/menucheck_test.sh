#!/usr/bin/env bash
# End to end: the native menucheck on hostile folders. Usage: menucheck_test.sh PATH/TO/menucheck
set -euo pipefail
menucheck=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# A project file that is a pipe (or a link to a device) is not read: reading would wait for a
# writer for ever, or never end.
for kind in pipe device; do
  mkdir -p "$kind/Menu"
  if [ "$kind" = pipe ]; then mkfifo "$kind/Menu/START.MENU"; else ln -s /dev/zero "$kind/Menu/START.MENU"; fi
  set +e
  timeout 30 "$menucheck" "$kind/Menu" >out.txt 2>err.txt
  status=$?
  set -e
  if [ "$status" -eq 124 ] || [ "$status" -eq 0 ] || [ "$status" -gt 2 ]; then
    echo "FAIL: menucheck on a $kind as START.MENU exited $status" >&2
    cat out.txt err.txt >&2
    exit 1
  fi
done
# A font face not every Windows PC has is a warning on its own line; a standard one is not.
for face in Roboto Tahoma; do
  mkdir -p "font-$face/Menu"
  printf '[MENU]\r\nNAME=Main\r\nPAGETYPE=MAINPAGE\r\n[TEXT-000]\r\nPOSITION=(0,0,90,30)\r\nTEXTCOLOR=(0,0,0)\r\nFONT=(%s,-13,0,0,0,400,0,0,0,1,0,0,0,0)\r\n' "$face" |
    iconv -f UTF-8 -t UTF-16 >"font-$face/Menu/START.MENU"
  set +e
  "$menucheck" "font-$face/Menu" >out.txt 2>err.txt
  set -e
  line="START.MENU [TEXT-000] FONT: \"$face\" is not a font every Windows PC has: where it is missing, another is shown (uncommon-font)"
  if [ "$face" = Roboto ] && ! grep -qxF "$line" out.txt; then
    echo "FAIL: menucheck does not warn about the font $face" >&2
    cat out.txt err.txt >&2
    exit 1
  fi
  if [ "$face" = Tahoma ] && grep -q uncommon-font out.txt; then
    echo "FAIL: menucheck warns about the standard font $face" >&2
    cat out.txt >&2
    exit 1
  fi
done
echo "menucheck end-to-end: all passed"
