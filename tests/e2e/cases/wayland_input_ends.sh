#!/usr/bin/env bash
# pikrim -fullscreen under sway ends with status 0 on a key typed by wtype (a letter, Escape), on
# each button of wl_test_input's pointer and on a key of its keyboard; the pointer rests meanwhile.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"
source "$(dirname "$0")/../wayland_lib.sh"

wayland_start_sway 1024x768
wayland_move 4 300
endings=("wayland_wtype a" "wayland_wtype -k Escape" "wayland_click left" "wayland_click middle"
  "wayland_click right" "wayland_key Right")
for ending in "${endings[@]}"; do
  wayland_start_pikrim -fullscreen -pause 10
  wayland_wait_display 20
  x11_keeps_running 1 "it was shown, with no input yet"
  $ending
  x11_ends_within 3 "$ending"
done
e2e_pass "ended by $(IFS=, && echo "${endings[*]#wayland_}")"
