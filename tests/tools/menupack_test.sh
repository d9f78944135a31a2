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
  # A tool that waits on a pipe must not hang the test.
  timeout 60 "$menupack" "$@" >out.txt 2>err.txt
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

# Passwords beyond the 30 characters the key holds are refused at packing.
run 2 create proj out/long.dat --password "$(printf 'A%.0s' {1..31})"
has err.txt "Use at most 30 characters"
[ ! -e out/long.dat ] || fail "an archive with a too long password was written"
run 0 create proj out/p30.dat --password "$(printf 'A%.0s' {1..30})"

# rename ARCHIVE INDEX NAME: sets the stored name of an entry (the directory is not scrambled),
# so that an archive can hold names that menupack itself would never pack.
rename() {
  local name
  name=$(printf '%b' "$3"; echo x); name=${name%x}
  { printf '%s' "$name"; head -c $((240 - $(printf '%s' "$name" | LC_ALL=C wc -c))) /dev/zero; } |
    dd of="$1" bs=1 seek=$((96 + 256 * $2)) conv=notrunc status=none
}

# Extracting never follows a link: not a linked folder, nor a link named like an entry.
mkdir -p links/src/sub links/t outside
printf one >links/src/sub/x.txt
printf two >links/src/y.txt
run 0 create links/src links/a.dat
ln -s "$work/outside" links/t/sub
ln -s "$work/outside/y.txt" links/t/y.txt
run 1 extract links/a.dat links/t
has err.txt 'links/t/sub" is a link'
has err.txt 'links/t/y.txt" is a link'
[ -z "$(ls outside)" ] || fail "extract wrote through a link"

# Existing files are kept unless --overwrite; the other entries are extracted.
mkdir -p ow/src ow/t
printf new >ow/src/a.txt
printf b >ow/src/b.txt
run 0 create ow/src ow/a.dat
printf old >ow/t/a.txt
run 1 extract ow/a.dat ow/t
has err.txt "a.txt\" exists; --overwrite replaces it"
has out.txt "Extracted 1 of 2"
[ "$(cat ow/t/a.txt)" = old ] || fail "an existing file was overwritten"
[ "$(cat ow/t/b.txt)" = b ] || fail "extract did not go on after a refused entry"
run 0 extract ow/a.dat ow/t --overwrite
[ "$(cat ow/t/a.txt)" = new ] || fail "--overwrite did not replace the file"
run 2 list ow/a.dat --overwrite

# Names that fold into one file on Windows, device names, an empty name, control characters.
mkdir -p names/src
for i in 1 2 3 4 5 6 7 8; do printf "$i" >names/src/f$i; done
run 0 create names/src names/a.dat
rename names/a.dat 0 'a.txt'
rename names/a.dat 1 'A.TXT'
rename names/a.dat 2 'x'
rename names/a.dat 3 'x. '
rename names/a.dat 4 'NUL.txt'
rename names/a.dat 5 ''
rename names/a.dat 6 'dir\\COM1'
rename names/a.dat 7 'esc\033[2Jname'
run 0 list names/a.dat
has out.txt 'esc\x1B[2Jname'
! grep -q $'\033' out.txt || fail "list printed a control character"
has err.txt "1 entries have no name"
run 1 extract names/a.dat names/t
has err.txt "\"A.TXT\" lands on the same file as \"a.txt\""
has err.txt "\"x. \" lands on the same file as \"x\""
has err.txt "\"NUL\" is a device name"
has err.txt "\"COM1\" is a device name"
has err.txt "entry 6 \"\" has no file name"
has err.txt "\"esc\\x1B[2Jname\": Windows allows no \"\\x1B\" in a file name."
has out.txt "Extracted 2 of 8"
[ "$(cat names/t/a.txt)" = 1 ] || fail "the first of two folding names was not kept"
[ ! -e names/t/A.TXT ] && [ ! -e 'names/t/x. ' ] && [ ! -e names/t/NUL.txt ] || fail "a refused name was written"

# Only regular files are read: a pipe and a link to a device are skipped and named.
mkdir -p special/src
printf ok >special/src/a.txt
mkfifo special/src/pipe
ln -s /dev/zero special/src/zero
run 0 create special/src special/a.dat
has err.txt 'special/src/pipe": not a regular file'
has err.txt 'special/src/zero": a link; links are not followed'
has out.txt "Packed 1 files"
run 0 verify special/a.dat special/src

# Links are never followed: not to a file or folder outside, not to the root, not in a loop.
mkdir -p linked/src/inner far/dir
printf in >linked/src/inner/a.txt
printf secret >far/secret.txt
printf secret >far/dir/b.txt
ln -s "$work/far/secret.txt" linked/src/file-out
ln -s "$work/far/dir" linked/src/dir-out
ln -s / linked/src/root
ln -s .. linked/src/inner/loop
run 0 create linked/src linked/a.dat
for name in file-out dir-out root inner/loop; do
  has err.txt "linked/src/$name\": a link; links are not followed"
done
has out.txt "Packed 1 files"
run 0 list linked/a.dat
has out.txt "inner\\a.txt"
! grep -q secret out.txt || fail "create packed what a link named"
run 0 verify linked/a.dat linked/src
has err.txt 'linked/src/dir-out": a link; links are not followed'

mkfifo special/fifo.dat
run 1 list special/fifo.dat
has err.txt "is not a regular file"
run 1 verify special/fifo.dat

# Memory stays flat as the archive grows: 96 MB of files in 4 MB pieces take each command no
# more than 32 MB beyond what menupack needs to show its help (a sanitizer build included).
peak() { /usr/bin/time -f %M -o peak.txt timeout 120 "$menupack" "$@" >out.txt 2>err.txt ||
           fail "menupack $* failed"; echo $(($(cat peak.txt) / 1024)); }
mkdir -p big/src
for i in $(seq 1 24); do head -c $((4 * 1024 * 1024)) /dev/urandom >big/src/f$i.bin; done
floor=$(peak --help)
for command in "create big/src big/a.dat" "verify big/a.dat big/src" "list big/a.dat" \
               "extract big/a.dat big/t"; do
  # shellcheck disable=SC2086
  used=$(peak $command)
  [ "$used" -le $((floor + 32)) ] || fail "menupack $command took $used MB, floor $floor MB"
done
cmp big/src/f24.bin big/t/f24.bin || fail "the large archive did not extract unchanged"
rm -rf big

# Embedding checks its inputs before it reads the program.
printf 'not a program' >out/Menu.exe
run 1 embed out/Menu.exe out/MENU.DAT out/MENU.DAT
has err.txt "one of the inputs"
run 1 embed out/Menu.exe out/MENU.DAT out/One.exe
has err.txt "not a Windows program"

# Paths come back as they were typed on Linux, with "/", in results and in errors alike.
run 1 create "$work/none" out/x.dat
has err.txt "\"$work/none\" is not a folder."
run 1 list "$work/none.dat"
has err.txt "Cannot read \"$work/none.dat\"."
run 0 create proj "$work/out/slash.dat"
has out.txt "into \"$work/out/slash.dat\""
run 0 verify out/slash.dat proj
has out.txt "OK: \"out/slash.dat\""
has out.txt "identical to the files of \"proj\"."
lacks out.txt '\'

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
