#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR under the prefix /usr, stripped,
# and checks what lands there: the two programs and the desktop entry, and
# nothing else (no tests, benchmarks or libraries); that the desktop entry is
# valid; that the installed corvelle still reads its own version; and that
# the installed sample maker makes a prefix.
# Usage: installed-files.sh CMAKE BUILD-DIR FILE-VERSION PROJECT-VERSION
set -euo pipefail
cmake=$1
build=$2
file_version=$3
version=$4

source "$(dirname "$0")/../support/script.sh"

root="$work/root"
mkdir "$root"
DESTDIR="$root" "$cmake" --install "$build" --prefix /usr --strip >"$work/install.log" ||
  fail "install failed: $(cat "$work/install.log")"

expected="usr/bin/corvelle
usr/bin/corvelle-sample
usr/share/applications/corvelle.desktop"
installed=$(cd "$root" && find . -mindepth 1 ! -type d | sed 's|^\./||' | sort)
[ "$installed" = "$expected" ] || fail "installed files are:
$installed"

for program in corvelle corvelle-sample; do
  [ -x "$root/usr/bin/$program" ] || fail "$program is not executable"
done
desktop-file-validate "$root/usr/share/applications/corvelle.desktop" ||
  fail "the desktop entry is not valid"
grep -qx 'Exec=corvelle' "$root/usr/share/applications/corvelle.desktop" ||
  fail "the desktop entry does not start corvelle"

read_version=$("$file_version" "$root/usr/bin/corvelle")
[ "$read_version" = "$version" ] ||
  fail "the installed corvelle reads its version as '$read_version', not '$version'"

"$root/usr/bin/corvelle-sample" --prefix "$work/prefix" --practices 1 --claims 5 >/dev/null ||
  fail "the installed sample maker failed"
[ -s "$work/prefix/drive_c/MediData/TUTOR/tables.sqlite" ] || fail "the sample has no practice store"
echo "installed as expected"
