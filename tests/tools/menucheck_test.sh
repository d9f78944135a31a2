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
echo "menucheck end-to-end: all passed"
