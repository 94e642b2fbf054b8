#!/usr/bin/env bash
# Hostile files beside a good red PNG in the home's icon theme and Wine prefix: a named pipe, a
# 20000 x 20000 PNG of 1.2 MB in an icon file and in a small program, sparse 2 GB .svg and .xpm
# files, SVGs of 2,000 huge blur filters (seconds of rendering each). Started on a list naming
# them all (the pipe and /dev/zero too), pikrim answers SIGTERM sent while it renders an SVG at
# once. After a scan of them it shows the red icon through its first passes over them and
# answers SIGTERM at once. Its peak memory stays under 100 MB.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

most_mb=100
blurred_copies=10

red_shown() {
  convert "$1" -format '%c' histogram:info: | grep -q '#FF0000'
}

# The peak resident memory of pikrim so far, in MB.
peak_mb() {
  awk '/^VmHWM:/ { print int($2 / 1024) }' "/proc/$x11_pid/status"
}

# Whether pikrim has a child: the one it renders an SVG in.
rendering() {
  [[ -n $(pgrep -P "$x11_pid") ]]
}

# end_run WHAT: checks the peak memory, sends SIGTERM; leaves the figures in run_peak, run_answer.
run_peak= run_answer=
end_run() {
  run_peak=$(peak_mb)
  ((run_peak < most_mb)) || e2e_fail "$1: $run_peak MB in memory at its peak"
  x11_terminate
  run_answer=$x11_answer_ms
  ((run_answer < 500)) || e2e_fail "$1: SIGTERM answered after $run_answer ms"
}

x11_start_xvfb
x11_icons red
theme=$XDG_DATA_HOME/icons/hicolor/32x32/apps
system32=$HOME/.wine/drive_c/windows/system32
mkdir -p "$system32"
work=$E2E_OUT/work
rm -rf "$work"
mkdir -p "$work"

python3 - "$work/huge.png" "$theme/huge.ico" "$work/blurred.svg" <<'PY'
import struct, sys, zlib

png_path, ico_path, svg_path = sys.argv[1:]

def chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data +
            struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

# 20000 x 20000 black RGB pixels: rows of zeros deflate to almost nothing.
w = h = 20000
row = bytes(1 + 3 * w)
deflate = zlib.compressobj(9)
data = b"".join(deflate.compress(row) for _ in range(h)) + deflate.flush()
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
       chunk(b"IDAT", data) + chunk(b"IEND", b""))
open(png_path, "wb").write(png)
# An icon file of that one image, listed as 256 pixels.
entry = struct.pack("<BBBBHHII", 0, 0, 0, 0, 1, 32, len(png), 22)
open(ico_path, "wb").write(struct.pack("<HHH", 0, 1, 1) + entry + png)

# 2,000 huge blur filters of ten blurs each, each over the whole picture.
blurs = '<feGaussianBlur stdDeviation="100000"/>' * 10
parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">']
parts += ['<filter id="f%d" x="-100000" y="-100000" width="200000" height="200000">%s</filter>'
          % (i, blurs) for i in range(2000)]
parts += ['<rect width="48" height="48" fill="red" filter="url(#f%d)"/>' % i for i in range(2000)]
open(svg_path, "w").write("\n".join(parts + ["</svg>"]))
PY
[[ -s $theme/huge.ico ]] || e2e_fail "could not make the hostile files"
truncate -s 2G "$theme/vast.svg" "$theme/sparse.xpm"
mkfifo "$theme/pipe.png"

# A small program whose one icon is the icon file of the huge PNG.
program=
if command -v i686-w64-mingw32-windres >/dev/null && command -v i686-w64-mingw32-gcc >/dev/null; then
  cp "$theme/huge.ico" "$work/huge.ico"
  echo 'void entry(void) {}' >"$work/entry.c"
  echo '1 ICON "huge.ico"' >"$work/huge.rc"
  (cd "$work" && i686-w64-mingw32-windres huge.rc -O coff -o huge.res &&
    i686-w64-mingw32-gcc -Os -s -nostdlib -e _entry -o "$system32/huge.exe" entry.c huge.res) ||
    e2e_fail "could not build the program of the huge icon"
  program=$system32/huge.exe
fi

for n in $(seq "$blurred_copies"); do cp "$work/blurred.svg" "$theme/blurred-$n.svg"; done

list=$XDG_CACHE_HOME/pikrim/ピクリム.pth
mkdir -p "${list%/*}"
records=("$theme/red.png" "$theme/pipe.png" /dev/zero "$theme/huge.ico" ${program:+"$program"}
  "$theme/vast.svg" "$theme/sparse.xpm" "$theme"/blurred-*.svg)
for record in "${records[@]}"; do printf '%-255s' "$record"; done >"$list"
# The first pass meets the SVGs within seconds; a fill may show its first icons only after them.
what="on a list of ${#records[@]}"
x11_start -pause 0
pikrim_wait_until 20 rendering || e2e_fail "$what: pikrim rendered no SVG in a child within 20 s"
end_run "$what"
list_peak=$run_peak list_answer=$run_answer

# Each SVG takes its budget of a second once; then the passes go on over what is kept.
what="after a scan"
x11_start -pause 0 -scan
x11_wait_display 30
x11_wait_screen 20 red_shown >/dev/null || e2e_fail "$what: the red icon was not shown"
x11_keeps_running $((blurred_copies + 5)) "$what: showing the red icon over the hostile files"
x11_wait_screen 5 red_shown >/dev/null || e2e_fail "$what: the red icon is no longer shown"
! rendering || e2e_fail "$what: an SVG given up is rendered again"
end_run "$what"
listed=$(tr -s ' ' '\n' <"$list" | sed 's|.*/||' | sort | tr '\n' ' ')
for name in red.png huge.ico vast.svg sparse.xpm blurred-1.svg ${program:+huge.exe}; do
  [[ " $listed" == *" $name "* ]] || e2e_fail "the scan did not list $name: $listed"
done
[[ " $listed" != *" pipe.png "* ]] || e2e_fail "the scan listed the pipe"

e2e_pass "the red icon shown over the hostile files${program:+ (a program among them)}; on a" \
  "list naming them: peak $list_peak MB, SIGTERM during a render answered in $list_answer ms;" \
  "after a scan: peak $run_peak MB, SIGTERM answered in $run_answer ms"
