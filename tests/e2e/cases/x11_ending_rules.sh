#!/usr/bin/env bash
# pikrim alone in Xvfb: a purely horizontal or purely vertical movement from the first one over
# the grid does not end it; each mouse button, the right arrow, a letter, Escape and Shift do,
# with status 0 (there is no music, so no key is kept for it).
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

# start_display: pikrim started with the pointer resting over the strip, its window shown.
start_display() {
  timeout 5 xdotool mousemove 3 3
  x11_start -pause 10
  x11_wait_display 10
}

x11_start_xvfb
x11_icons red lime

start_display
e2e_mouse_move 300 200
e2e_mouse_move 600 200
e2e_mouse_move 300 200
e2e_mouse_move 300 500
x11_keeps_running 1 "movements along one axis only"
e2e_click 1
x11_ends_within 3 "the left button"

endings=("click 2" "click 3" "key Right" "key a" "key Escape" "key Shift_L")
for ending in "${endings[@]}"; do
  start_display
  timeout 5 xdotool $ending
  x11_ends_within 3 "xdotool $ending"
done
e2e_pass "one-axis movements kept it; the left button and $(IFS=, && echo "${endings[*]}") ended it"
