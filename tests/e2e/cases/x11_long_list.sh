#!/usr/bin/env bash
# An icon list of 100,000 records (255 bytes each, blank-padded paths; every tenth names a file
# that is gone, the rest four good icons in turn): pikrim alone starts on it at once, without a
# scan, shows the icons within 5 s and keeps running; the list is left as it was. Noted as made
# at another scale, the list is scanned anew.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

grid_with_icons() {
  (($(e2e_area_colour_count "$1" 988x760+18+4) > 2))
}

x11_start_xvfb
x11_icons red lime yellow magenta
folder=$XDG_DATA_HOME/icons/hicolor/32x32/apps
list=$XDG_CACHE_HOME/pikrim/ピクリム.pth
mkdir -p "${list%/*}"
python3 - "$folder" "$list" <<'PY'
import sys
folder, list_path = sys.argv[1:]
icons = ["red", "lime", "yellow", "magenta"]
with open(list_path, "wb") as f:
    for n in range(100000):
        name = "gone-%d" % n if n % 10 == 9 else icons[n % 4]
        f.write(("%s/%s.png" % (folder, name)).encode().ljust(255, b" "))
PY
before=$(md5sum <"$list")
timeout 5 xdotool mousemove 0 0
started=$(pikrim_now_ms)
x11_start -background '#0000ff' -pause 0
x11_wait_screen 5 grid_with_icons >/dev/null || e2e_fail "no icons within 5 s"
shown=$(($(pikrim_now_ms) - started))
x11_keeps_running 3 "icons were shown"
x11_terminate
[[ $(md5sum <"$list") == "$before" ]] || e2e_fail "the list was changed"
records=$(($(stat -c %s "$list") / 255))

# A list noted as made at another scale has its sizes chosen for it: it is scanned anew.
echo 192 >"$list.dpi"
x11_start
x11_wait_display 20
[[ $(cat "$list.dpi") == 96 ]] || e2e_fail "the new list is noted at $(cat "$list.dpi") dpi"
(($(stat -c %s "$list") == 4 * 255)) || e2e_fail "the new list holds $(($(stat -c %s "$list") / 255)) records"
x11_terminate
e2e_pass "icons shown ${shown} ms after the start on a list of $records records; a list made at" \
  "192 dpi scanned anew"
