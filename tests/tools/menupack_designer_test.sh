#!/usr/bin/env bash
# End to end: menupack's designer commands (new, medium) on real folders, with the native
# menucheck as the judge of the projects they make.
# Usage: menupack_designer_test.sh PATH/TO/menupack PATH/TO/menucheck
set -euo pipefail
menupack=$(realpath "$1")
menucheck=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
  echo "FAIL: $*" >&2
  echo "--- stdout:" >&2; cat out.txt >&2 || true
  echo "--- stderr:" >&2; cat err.txt >&2 || true
  exit 1
}
# run STATUS ARGS...: runs menupack, keeps its output in out.txt and err.txt.
run() {
  local want=$1; shift
  set +e
  timeout 120 "$menupack" "$@" >out.txt 2>err.txt
  local got=$?
  set -e
  [ "$got" -eq "$want" ] || fail "menupack $* exited $got, wanted $want"
}
has() { grep -qF -- "$2" "$1" || fail "$1 lacks: $2"; }
# A listing of everything below a folder with each file's checksum, to show nothing changed.
state() { (cd "$1" && find . -print0 | sort -z | xargs -0 -I{} sh -c 'echo "{}"; [ -f "{}" ] && md5sum <"{}" || true'); }
no_leftovers() {
  ! find "$work" -name '~menupack-*' | grep -q . || fail "a staging folder was left behind"
}
# The text of a UTF-16 LE file with byte-order mark, CR LF line ends kept.
utf16() {
  [ "$(head -c 2 "$1" | od -An -tx1 | tr -d ' ')" = fffe ] || fail "$1 has no UTF-16 LE byte-order mark"
  tail -c +3 "$1" | iconv -f UTF-16LE -t UTF-8
}

# new: each template is a project that the checker finds clean, written as the menu reads it.
for template in single subpages installer; do
  run 0 new "p-$template" --template "$template" --title "Tëst $template"
  has out.txt "RESOURCE/START.MENU"
  text=$(utf16 "p-$template/RESOURCE/START.MENU")
  grep -q $'^CREATOR=MIRO-KestraneMenu\r$' <<<"$text" || fail "$template: no CREATOR line with CR LF"
  grep -q $'^TITLE=Tëst '"$template"$'\r$' <<<"$text" || fail "$template: the title is not the one given"
  ! grep -q $'[^\r]$' <<<"$(printf '%s\n' "$text" | sed '$d')" || fail "$template: a line without CR"
  for picture in background.bmp logo.bmp picture.bmp; do
    [ "$(head -c 2 "p-$template/RESOURCE/$picture")" = BM ] || fail "$template: $picture is no bitmap"
  done
  set +e
  "$menucheck" "p-$template" >out.txt 2>err.txt
  status=$?
  set -e
  [ "$status" -eq 0 ] || fail "menucheck found something in the $template template (exit $status)"
  has out.txt "no findings"
done
[ -e p-subpages/RESOURCE/DOCS.MENU ] && [ -e p-subpages/RESOURCE/SOFTWARE.MENU ] || fail "subpages lacks its sub pages"
grep -q LICENSE_EN=1 <<<"$(utf16 p-installer/RESOURCE/START.MENU)" || fail "installer has no agreement"
"$menupack" verify p-installer/Setup/Product.miroar >/dev/null || fail "the installer's archive does not verify"
# Without --template: one page; into an existing empty folder.
mkdir empty
run 0 new empty
[ -e empty/RESOURCE/START.MENU ] && [ ! -e empty/RESOURCE/DOCS.MENU ] || fail "the default template is not single"
grep -q $'^TITLE=My Menu\r$' <<<"$(utf16 empty/RESOURCE/START.MENU)" || fail "the default title is not My Menu"

# new refuses a folder that holds a project, or what the template would write, and changes nothing.
before=$(state p-single)
run 1 new p-single --template installer
has err.txt "already holds a project (RESOURCE/START.MENU)"
[ "$before" = "$(state p-single)" ] || fail "new changed a folder that holds a project"
mkdir -p docs-only/Docs
run 1 new docs-only
has err.txt "already holds Docs"
[ ! -e docs-only/RESOURCE ] || fail "new wrote into a folder it refused"
printf x >a-file
run 1 new a-file
has err.txt "is not a folder"
run 1 new missing/parent/p
[ ! -e missing ] || fail "new created the folders above its folder"
run 2 new p-none --template nosuch
has err.txt "there is no template \"nosuch\""
has err.txt "installer"
[ ! -e p-none ] || fail "an unknown template created a folder"
run 2 new p-none --layout loose
no_leftovers

# medium: programs from --programs, or from menupack's own folder.
mkdir progs
printf 'MZ menu program' >progs/Menu.exe
printf 'MZ launcher' >progs/Start.exe
printf 'MIT licence' >progs/LICENSE
printf 'runtime licences' >progs/THIRD-PARTY-NOTICES.txt
autorun=$({ printf '\xff\xfe'; printf '[autorun]\r\nopen=Start.exe\r\nicon=Start.exe\r\nlabel=Tëst subpages\r\n\r\nMIRO-LABEL=Tëst subpages\r\n' | iconv -f UTF-8 -t UTF-16LE; } | od -An -tx1)

run 0 medium p-subpages m-loose --programs progs
has out.txt "Laid out a loose medium labelled \"Tëst subpages\" in \"m-loose\""
cmp progs/Start.exe m-loose/Start.exe || fail "loose: Start.exe is not the program given"
cmp progs/Menu.exe m-loose/Menu/Menu.exe || fail "loose: Menu/Menu.exe is not the program given"
[ "$(od -An -tx1 m-loose/Autorun.inf)" = "$autorun" ] || fail "loose: Autorun.inf differs: $(od -c m-loose/Autorun.inf)"
diff -r p-subpages m-loose/Menu --exclude=Menu.exe --exclude=LICENSE --exclude=THIRD-PARTY-NOTICES.txt >/dev/null ||
  fail "loose: Menu/ differs from the project"

run 0 medium p-subpages m-packed --layout packed --programs progs
cmp progs/Menu.exe m-packed/Menu/Menu.exe || fail "packed: Menu/Menu.exe is not the program given"
# The icon, which the menu reads from disk only, stays where ICONFILE names it; the rest is packed.
[ "$(cd m-packed/Menu/RESOURCE && find . -type f)" = ./menu.ico ] ||
  fail "packed: RESOURCE on disk holds $(cd m-packed/Menu/RESOURCE && find . -type f)"
cmp p-subpages/RESOURCE/menu.ico m-packed/Menu/RESOURCE/menu.ico || fail "packed: the icon differs"
mkdir packed-resource
cp -r p-subpages/RESOURCE/. packed-resource/
rm packed-resource/menu.ico
"$menupack" verify m-packed/Menu/MENU.DAT packed-resource >/dev/null || fail "packed: MENU.DAT does not hold RESOURCE without the icon"
for notice in LICENSE THIRD-PARTY-NOTICES.txt; do
  cmp progs/$notice m-packed/Menu/$notice || fail "packed: Menu/$notice is not the programs' own"
  cmp progs/$notice m-loose/Menu/$notice || fail "loose: Menu/$notice is not the programs' own"
done
diff -r p-subpages/Docs m-packed/Menu/Docs >/dev/null || fail "packed: the documents are not beside MENU.DAT"
diff -r p-subpages/Software m-packed/Menu/Software >/dev/null || fail "packed: Software is not beside MENU.DAT"

# Links are skipped and named, never followed: nothing outside the project lands on the medium,
# a link to the root walks nothing, a loop ends. Files nothing names stay out of the archive
# unless --all-files.
cp -r p-single p-linked
mkdir -p far/dir
printf secret >far/secret.txt
printf secret >far/dir/b.txt
ln -s "$work/far/secret.txt" p-linked/Docs/file-out
ln -s "$work/far/dir" p-linked/Docs/dir-out
ln -s "$work/far/secret.txt" p-linked/RESOURCE/secret.bmp
ln -s / p-linked/root
ln -s .. p-linked/Docs/loop
printf unused >p-linked/RESOURCE/unused.txt
run 0 medium p-linked m-linked --layout packed --programs progs
for name in Docs/file-out Docs/dir-out RESOURCE/secret.bmp root Docs/loop; do
  has err.txt "p-linked/$name\": a link; links are not followed"
done
! grep -rq secret m-linked || fail "a link's target landed on the medium"
[ -z "$(find m-linked -type l)" ] && [ ! -e m-linked/Menu/root ] || fail "a link landed on the medium"
has out.txt "Left out of the menu's archive, as no page, link or setting names them"
has out.txt "  RESOURCE/unused.txt"
"$menupack" list m-linked/Menu/MENU.DAT >list.txt
! grep -q unused list.txt || fail "packed: a file nobody names is in MENU.DAT"
run 0 medium p-linked m-all --layout packed --programs progs --all-files
! grep -q "Left out" out.txt || fail "--all-files left a file out"
"$menupack" list m-all/Menu/MENU.DAT >list.txt
grep -q unused.txt list.txt || fail "--all-files did not pack every file"
run 2 create p-linked x.dat --all-files

mkdir tool
cp "$menupack" tool/menupack
cp progs/*.exe progs/LICENSE progs/THIRD-PARTY-NOTICES.txt tool/
set +e
(cd p-single && timeout 120 "$work/tool/menupack" medium . "$work/m-default" >"$work/out.txt" 2>"$work/err.txt")
status=$?
set -e
[ "$status" -eq 0 ] || fail "medium with the programs beside menupack exited $status"
cmp progs/Menu.exe m-default/Menu/Menu.exe || fail "the programs beside menupack were not taken"

# An existing medium folder takes the medium when it holds none of its names.
mkdir -p stick/Photos
printf keep >stick/Photos/a.jpg
run 0 medium p-single stick --programs progs
[ -e stick/Start.exe ] && [ -e stick/Menu/RESOURCE/START.MENU ] && [ "$(cat stick/Photos/a.jpg)" = keep ] ||
  fail "medium into an existing folder"
before=$(state stick)
for replace in "" --replace; do
  run 1 medium p-installer stick --programs progs $replace
  has err.txt "\"stick\" holds a medium's files and also \"Photos\"; a folder that holds other files is never replaced."
  [ "$before" = "$(state stick)" ] || fail "medium $replace changed a folder that holds a medium and photos"
done

# A failure half-way (this Menu.exe cannot take a built-in project) leaves nothing behind.
run 1 medium p-single m-single --layout single --programs progs
has err.txt "not a Windows program"
[ ! -e m-single ] || fail "a failed medium left its folder"
before=$(state stick)
rm -rf stick/Start.exe stick/Autorun.inf stick/Menu
before=$(state stick)
run 1 medium p-single stick --layout single --programs progs
[ "$before" = "$(state stick)" ] || fail "a failed medium changed the folder it was to go into"
no_leftovers

# Built again into its folder: refused without --replace, replaced with it; the old medium's
# files are gone. Then a foreign file in it: refused, every byte as it was.
run 0 medium p-single again --programs progs
before=$(state again)
run 1 medium p-subpages again --programs progs
has err.txt "\"again\" already holds a medium laid out before; give --replace to replace it."
[ "$before" = "$(state again)" ] || fail "a refused medium changed the medium there"
run 0 medium p-subpages again --layout packed --replace --programs progs
has out.txt "Replaced the medium with a packed medium labelled \"Tëst subpages\" in \"again\":"
[ "$(od -An -tx1 again/Autorun.inf)" = "$autorun" ] || fail "replaced: Autorun.inf differs: $(od -c again/Autorun.inf)"
# Of the loose medium's RESOURCE only the icon is left, which the packed medium keeps on disk.
[ "$(cd again/Menu/RESOURCE && find . -type f)" = ./menu.ico ] ||
  fail "replaced: the old medium's RESOURCE is still there: $(cd again/Menu/RESOURCE && find . -type f)"
"$menupack" verify again/Menu/MENU.DAT packed-resource >/dev/null || fail "replaced: MENU.DAT does not hold RESOURCE"
[ "$(ls -A again | sort | tr '\n' ' ')" = "Autorun.inf Menu Start.exe " ] || fail "replaced: again holds $(ls -A again)"
printf mine >again/Menu/notes.txt
printf mine >again/notes.txt
before=$(state again)
run 1 medium p-single again --replace --programs progs
has err.txt "\"again\" holds a medium's files and also \"notes.txt\"; a folder that holds other files is never replaced."
[ "$before" = "$(state again)" ] || fail "--replace changed a folder with a foreign file"
rm again/notes.txt
printf '[autorun]\r\nopen=setup.exe\r\n' >again/Autorun.inf
before=$(state again)
run 1 medium p-single again --replace --programs progs
has err.txt "holds an Autorun.inf that menupack did not write"
[ "$before" = "$(state again)" ] || fail "--replace changed a folder with another Autorun.inf"
no_leftovers

# Autorun.inf: a title longer than Windows shows is cut to 32 characters and the report says so;
# the launcher's keys come from the options, its picture goes beside Start.exe.
run 0 new p-long --title "A title that is much longer than Windows shows"
printf 'BM picture' >start.BMP
run 0 medium p-long m-long --programs progs --launcher-label "Demo CD" --launcher-info1 " Gleich geht's los" \
  --launcher-info2=Bitte --launcher-picture start.BMP --launcher-start-delay 5 --launcher-close-delay 10
has err.txt "menupack: note: Windows shows at most 32 characters of a medium's label, so Autorun.inf labels it \"A title that is much longer than\", not \"A title that is much longer than Windows shows\"."
has out.txt "Laid out a loose medium labelled \"A title that is much longer than\" in \"m-long\":"
has out.txt "  Start.bmp"
long=$({ printf '\xff\xfe'; printf '[autorun]\r\nopen=Start.exe\r\nicon=Start.exe\r\nlabel=A title that is much longer than\r\n\r\nMIRO-LABEL=Demo CD\r\nMIRO-INFO1= Gleich geht'"'"'s los\r\nMIRO-INFO2=Bitte\r\nMIRO-IMAGE=Start.bmp\r\nMIRO-DELAY1=5\r\nMIRO-DELAY2=10\r\n' | iconv -f UTF-8 -t UTF-16LE; } | od -An -tx1)
[ "$(od -An -tx1 m-long/Autorun.inf)" = "$long" ] || fail "long: Autorun.inf differs: $(od -c m-long/Autorun.inf)"
cmp start.BMP m-long/Start.bmp || fail "the launcher's picture is not beside Start.exe"
# And such a medium is replaced as well.
run 0 medium p-long m-long --programs progs --replace
[ ! -e m-long/Start.bmp ] || fail "the old launcher picture stayed"
# Launcher values the launcher would misread: wrong usage, nothing written.
run 2 medium p-long m-bad --programs progs --launcher-start-delay 11
has err.txt "menupack: --launcher-start-delay takes whole seconds from 1 to 10, not \"11\"."
run 2 medium p-long m-bad --programs progs --launcher-close-delay x
has err.txt "--launcher-close-delay takes whole seconds from 1 to 10"
run 2 medium p-long m-bad --programs progs --launcher-info1 "Run MIRO-EXE=evil.exe"
has err.txt "menupack: MIRO-INFO1 cannot hold \"MIRO-EXE=\": the launcher would read that as its key."
run 2 medium p-long m-bad --programs progs --launcher-picture start.jpeg
has err.txt "There is no picture \"start.jpeg\"."
printf x >start.jpeg
run 2 medium p-long m-bad --programs progs --launcher-picture start.jpeg
has err.txt "The launcher shows only gif, jpg, bmp and png pictures, not \"start.jpeg\"."
# A title that label= would hand to the launcher as one of its keys: refused, nothing written.
run 0 new p-key --title "Setup MIRO-EXE=evil.exe"
run 1 medium p-key m-bad --programs progs
has err.txt "The project's title holds \"MIRO-EXE=\", which the launcher would read from Autorun.inf as its key; change the title."
run 2 create p-long x.dat --replace
has err.txt "only medium takes --replace and the --launcher- options."
[ ! -e m-bad ] && [ ! -e x.dat ] || fail "a refused medium wrote something"

# The checker's errors stop it unless --force; warnings do not.
cp -r p-single broken
rm broken/RESOURCE/logo.bmp
run 1 medium broken m-broken --programs progs
has err.txt "error: RESOURCE/START.MENU [IMAGE-000] IMAGEFILE: picture \"broken/RESOURCE/logo.bmp\""
has err.txt "nothing was written"
[ ! -e m-broken ] || fail "medium wrote a medium of a project with errors"
# menucheck names that path as typed on Linux too.
set +e
"$menucheck" "$work/broken" >out.txt 2>err.txt
status=$?
set -e
[ "$status" -eq 1 ] || fail "menucheck on a missing picture exited $status"
has out.txt "picture \"$work/broken/RESOURCE/logo.bmp\" is neither"
run 0 medium broken m-broken --programs progs --force
has err.txt "--force"
[ -e m-broken/Menu/RESOURCE/START.MENU ] || fail "--force did not lay out the medium"

# Wrong input: a clear message, the exit status, nothing written.
run 2 medium p-single m-x --password secret --programs progs
has err.txt "takes no --password"
run 2 medium p-single m-x --layout floppy --programs progs
has err.txt "unknown layout"
run 1 medium p-single m-x --programs nowhere
has err.txt "nowhere/Menu.exe"
run 1 medium progs m-x --programs progs
has err.txt "is not a project folder"
run 1 medium p-single p-single/medium --programs progs
has err.txt "lies inside the project"
mkdir -p zero/RESOURCE
: >zero/RESOURCE/START.MENU
run 1 medium zero m-x --programs progs
has err.txt "the project file is empty"
cp -r p-single stale
cp progs/Start.exe stale/Menu.exe
run 0 medium stale m-stale --layout packed --programs progs
cmp progs/Menu.exe m-stale/Menu/Menu.exe || fail "a Menu.exe in the project replaced the one given"
run 2 medium p-single
run 2 create p-single x.dat --force
[ ! -e m-x ] && [ ! -e p-single/medium ] || fail "a refused medium wrote something"
no_leftovers

echo "menupack designer commands end-to-end: all passed"
