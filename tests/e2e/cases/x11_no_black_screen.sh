#!/usr/bin/env bash
# Never a silent black screen. A cache folder that cannot be written: the icons of the scan just
# made are shown, and one line says why no list was stored. No icon anywhere: a message centred on
# the screen and one line on stderr name the places searched, and a movement still ends it. A list
# that cannot be read (a FIFO in its place) is scanned anew. A list whose files are all gone shows
# the message, costs little of a core and still ends on a movement.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

red_shown() {
  convert "$1" -format '%c' histogram:info: | grep -q '#FF0000'
}

# text_in_middle FILE: light pixels of text in the middle of a black screen, none at its edge.
text_in_middle() {
  local middle edge
  middle=$(convert "$1" -crop 600x200+212+284 +repage -threshold 50% -format '%[fx:round(w*h*mean)]' info:)
  edge=$(convert "$1" -crop 1024x100+0+0 +repage -threshold 50% -format '%[fx:round(w*h*mean)]' info:)
  ((middle > 200 && edge == 0))
}

# ends_on_movement WHAT: a movement that changes both coordinates ends pikrim with status 0.
ends_on_movement() {
  timeout 5 xdotool mousemove 100 100
  sleep 0.3
  timeout 5 xdotool mousemove 300 350
  x11_ends_within 3 "a movement over $1"
}

said_lines() {
  grep -c '^pikrim: ' "$E2E_OUT/pikrim.log" || true
}

x11_start_xvfb
cache=$XDG_CACHE_HOME/pikrim
list=$cache/ピクリム.pth

# 1. The cache folder cannot be made: a file stands in its place.
x11_icons red
mkdir -p "$XDG_CACHE_HOME"
echo "not a folder" >"$cache"
x11_start
x11_wait_display 20
x11_wait_screen 10 red_shown >/dev/null || e2e_fail "the icons of the scan in memory are not shown"
x11_keeps_running 1 "showing a list held in memory"
grep -q "^pikrim: cannot store the icon list $list (.*); the icons found are shown for this run only$" \
  "$E2E_OUT/pikrim.log" || e2e_fail "no line on why the list was not stored: $(cat "$E2E_OUT/pikrim.log")"
(($(said_lines) == 1)) || e2e_fail "more than one line said: $(cat "$E2E_OUT/pikrim.log")"
x11_terminate
rm -f "$cache"
: >"$E2E_OUT/pikrim.log"

# 2. No icon anywhere.
rm -rf "$XDG_DATA_HOME/icons"
x11_start
x11_wait_display 20
shot=$(x11_wait_screen 10 text_in_middle) || e2e_fail "no message in the middle of the screen"
grep -q "^pikrim: Pikrim found no icons to show. Places searched: $HOME/.icons/, $XDG_DATA_HOME/icons/, " \
  "$E2E_OUT/pikrim.log" || e2e_fail "no line naming the places: $(cat "$E2E_OUT/pikrim.log")"
(($(said_lines) == 1)) || e2e_fail "more than one line said: $(cat "$E2E_OUT/pikrim.log")"
ends_on_movement "the message"
: >"$E2E_OUT/pikrim.log"

# 3. A FIFO in the list's place is no list: a scan runs, and its list replaces the FIFO.
x11_icons red
rm -f "$list" "$list.dpi"
mkfifo "$list"
x11_start
x11_wait_display 20
[[ -f $list ]] && (($(stat -c %s "$list") == 255)) || e2e_fail "the FIFO was not replaced by a list"
x11_wait_screen 10 red_shown >/dev/null || e2e_fail "the icons of the new list are not shown"
x11_terminate

# 4. A list of 20000 files that are all gone, made at this screen's scale.
python3 -c '
import sys
with open(sys.argv[1], "wb") as out:
    for n in range(20000):
        out.write(("/gone/disk/icon%05d.png" % n).ljust(255).encode())
' "$list"
x11_start
x11_wait_display 20
x11_wait_screen 15 text_in_middle >/dev/null || e2e_fail "no message over a list of missing files"
grep -q "^pikrim: None of the files in Pikrim's icon list can be shown (20000 listed)." \
  "$E2E_OUT/pikrim.log" ||
  e2e_fail "no line on the missing files: $(cat "$E2E_OUT/pikrim.log")"
ticks=$(getconf CLK_TCK)
read_cpu() { awk '{ print $14 + $15 }' "/proc/$x11_pid/stat"; }
first=$(read_cpu)
sleep 10
used=$(($(read_cpu) - first))
percent=$((used * 100 / (10 * ticks)))
# A loose bound that a feed spinning over the list (35 % of a core) fails; bench/ measures it.
((percent < 15)) || e2e_fail "$percent % of a core over a list of missing files"
ends_on_movement "a list of missing files"
e2e_pass "a list held in memory shown and its reason said; the no-icon message ($shot); the FIFO" \
  "rescanned; all-missing list at $percent % of a core"
