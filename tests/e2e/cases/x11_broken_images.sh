#!/usr/bin/env bash
# Broken PNG, SVG and ICO files (truncated, garbage, empty, a PNG claiming 100000 x 100000 pixels,
# an ICO whose image lies past its end) beside a good PNG and a good ICO in an icon theme: the
# scan finishes and lists the good ones, the display shows them and keeps running over the broken
# ones, and whatever it says is one line a message.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

# The screen holds pixels of both good icons: red ones and blue ones.
both_shown() {
  local colours
  colours=$(convert "$1" -format '%c' histogram:info:)
  grep -q '#FF0000' <<<"$colours" && grep -q '#0000FF' <<<"$colours"
}

x11_start_xvfb
x11_icons red
folder=$XDG_DATA_HOME/icons/hicolor/32x32/apps
convert -size 32x32 xc:blue "$folder/blue.ico" || e2e_fail "could not make the good ICO"
python3 "$e2e_root/broken_images.py" "$folder" "$folder/red.png" "$folder/blue.ico" >"$E2E_OUT/broken.txt"
x11_start -pause 0
x11_wait_display 20
list=$XDG_CACHE_HOME/pikrim/ピクリム.pth
listed=$(tr -s ' ' '\n' <"$list" | sed 's|.*/||' | sort)
for good in red.png blue.ico; do
  grep -qx "$good" <<<"$listed" || e2e_fail "the list lacks $good: $(echo $listed)"
done
x11_wait_screen 10 both_shown >/dev/null || e2e_fail "the good icons were not both shown"
x11_keeps_running 3 "showing the list over and over"
# The PNG's claimed size is 40 GB of pixels: none of it is ever made.
peak=$(awk '/^VmHWM:/ { print int($2 / 1024) }' "/proc/$x11_pid/status")
((peak < 500)) || e2e_fail "$peak MB in memory at its peak"
x11_terminate
bad=$(grep -v '^pikrim: .' "$E2E_OUT/pikrim.log" | head -n 3 || true)
[[ -z $bad ]] || e2e_fail "lines that are no message of pikrim's: $bad"
e2e_pass "listed: $(echo $listed); at most $peak MB in memory; $(wc -l <"$E2E_OUT/pikrim.log") lines said"
