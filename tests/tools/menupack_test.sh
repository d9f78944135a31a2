#!/usr/bin/env bash
# End to end: the native menupack on real folders. Usage: menupack_test.sh PATH/TO/menupack
set -euo pipefail
menupack=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
  echo "FAIL: $*" >&2
  echo "--- stdout:" >&2; cat out.txt >&2 || true
  echo "--- stderr:" >&2; cat err.txt >&2 || true
  exit 1
}
# run STATUS COMMAND...: runs menupack, keeps its output in out.txt and err.txt.
run() {
  local want=$1; shift
  set +e
  "$menupack" "$@" >out.txt 2>err.txt
  local got=$?
  set -e
  [ "$got" -eq "$want" ] || fail "menupack $* exited $got, wanted $want"
}
has() { grep -qF -- "$2" "$1" || fail "$1 lacks: $2"; }
lacks() { ! grep -qF -- "$2" "$1" || fail "$1 has: $2"; }

mkdir -p proj/images proj/docs/deep out
printf '[APPLICATION]\r\nCREATOR=MIRO-KestraneMenu\r\n[WINDOW]\r\nWIDTH=640\r\n' >proj/START.MENU
head -c 33 /dev/urandom >proj/images/logo.bmp
: >proj/images/empty.txt
head -c 100000 /dev/urandom >proj/docs/deep/big.bin
printf 'Gr\xc3\xbc\xc3\x9fe' >"proj/docs/Grüße.txt"

# create, list, verify, extract, compare.
run 0 create proj out/MENU.DAT
has out.txt "Packed 5 files"
run 0 list out/MENU.DAT
has out.txt "      100000  docs\\deep\\big.bin"
has out.txt "docs\\Grüße.txt"
has out.txt "images\\logo.bmp"
has out.txt "5 entries"
run 0 verify out/MENU.DAT
run 0 verify out/MENU.DAT proj
run 0 extract out/MENU.DAT copy/nested
diff -r proj copy/nested || fail "extracted files differ"

# The same folder gives the same archive.
run 0 create "$work/proj/" out/AGAIN.DAT
cmp out/MENU.DAT out/AGAIN.DAT || fail "archives of one folder differ"

# An archive written into its own folder is left out of it, however it is named.
run 0 create proj proj/MENU.DAT
run 0 create proj ./proj/../proj/MENU.DAT
has err.txt "not packed into itself"
(cd proj && "$menupack" create . MENU.DAT >../out.txt 2>../err.txt) || fail "create . MENU.DAT"
has err.txt "not packed into itself"
run 0 list proj/MENU.DAT
lacks out.txt "MENU.DAT"
run 0 verify proj/MENU.DAT proj
rm proj/MENU.DAT

# Passwords.
run 0 create proj out/p.dat --password 'pass word'
run 1 list out/p.dat
has err.txt "wrong or missing password"
run 1 extract out/p.dat copy2 --password nope
has err.txt "wrong or missing password"
run 0 extract out/p.dat copy2 --password 'pass word'
diff -r proj copy2 || fail "files from the protected archive differ"

# Hostile or damaged input.
head -c 1000 out/MENU.DAT >out/cut.dat
run 1 verify out/cut.dat
has err.txt "damaged"
run 1 list missing.dat
has err.txt "Cannot read"

# Names an archive cannot hold.
mkdir -p bad1 bad2 bad3
printf x >"bad1/中.txt"
run 1 create bad1 out/bad.dat
has err.txt "中.txt"
printf x >bad2/a.txt
printf y >bad2/A.TXT
run 1 create bad2 out/bad.dat
has err.txt "used twice"
printf x >'bad3/back\slash'
run 1 create bad3 out/bad.dat
has err.txt 'back\slash'
[ ! -e out/bad.dat ] || fail "a refused archive was written"

# Embedding checks its inputs before it reads the program.
printf 'not a program' >out/Menu.exe
run 1 embed out/Menu.exe out/MENU.DAT out/MENU.DAT
has err.txt "one of the inputs"
run 1 embed out/Menu.exe out/MENU.DAT out/One.exe
has err.txt "not a Windows program"

# Usage.
run 0 --help
has out.txt "menupack create FOLDER ARCHIVE [--password P]"
run 2
has err.txt "Usage: menupack"
run 2 frobnicate
has err.txt "unknown command"
run 2 create proj
has err.txt "menupack --help"
run 2 list out/MENU.DAT --password

echo "menupack end-to-end: all passed"
