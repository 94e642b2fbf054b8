#!/usr/bin/env bash
# Writes the seed corpora of the icon readers' fuzz targets: small executables holding icons drawn
# by tools/make_icon, built as PE32 (i686-w64-mingw32) and PE32+ (x86_64-w64-mingw32), into
# tests/fixtures/fuzz/executable_icons/, and the icon files themselves into
# tests/fixtures/fuzz/icon_directory/.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/pikrim-seeds.XXXXXX")
trap 'rm -rf "$work"' EXIT

python3 "$root/tools/make_icon/make_icon.py" "$work/puzzle.ico"
# A second icon of one 16-pixel image: a diagonal of opaque pixels on clear ones.
PYTHONPATH=$root/tools/make_icon python3 - "$work/small.ico" <<'PY'
import sys
from ico_file import ico_bytes
rows = [[(40, 90, 200, 255) if x == y else (0, 0, 0, 0) for x in range(16)] for y in range(16)]
open(sys.argv[1], "wb").write(ico_bytes([rows]))
PY

# The program does nothing: only its resources matter.
echo 'void entry(void) {}' >"$work/entry.c"
printf '1 ICON "puzzle.ico"\n' >"$work/one.rc"
printf 'PUZZLE ICON "small.ico"\n1 ICON "puzzle.ico"\n2 ICON "small.ico"\n' >"$work/named.rc"
printf 'STRINGTABLE\nBEGIN\n  1 "no icons here"\nEND\n' >"$work/none.rc"

# build TOOLCHAIN ENTRY RC OUTPUT [LINK FLAGS...]
build() {
  local toolchain=$1 entry=$2 rc=$3 output=$4
  shift 4
  (cd "$work" && "$toolchain-windres" "$rc.rc" -O coff -o "$rc.res")
  "$toolchain-gcc" -Os -s -nostdlib -e "$entry" "$@" -o "$work/$output" "$work/entry.c" \
    "$work/$rc.res"
}

build i686-w64-mingw32 _entry one pe32_one_icon.exe
build i686-w64-mingw32 _entry named pe32_named_and_numbered.dll -shared
build i686-w64-mingw32 _entry none pe32_no_icons.exe
build x86_64-w64-mingw32 entry one pe32plus_one_icon.exe
build x86_64-w64-mingw32 entry named pe32plus_named_and_numbered.dll -shared

executables=$root/tests/fixtures/fuzz/executable_icons
directories=$root/tests/fixtures/fuzz/icon_directory
rm -rf "$executables" "$directories"
mkdir -p "$executables" "$directories"
cp "$work"/*.exe "$work"/*.dll "$executables/"
cp "$work/puzzle.ico" "$work/small.ico" "$directories/"
