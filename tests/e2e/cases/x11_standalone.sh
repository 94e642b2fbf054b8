#!/usr/bin/env bash
# pikrim alone in Xvfb at 1024 x 768, with a blue background and icons of four colours: the grid
# area of 988 x 760 at (18, 4) turns blue with black strips around it, icons land in it, and a
# movement that changes both coordinates ends the program with status 0; started again, the left
# arrow ends it too (there is no music to change tracks of).
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

# The screen shows the grid's blue and at least one of the icons' colours.
grid_with_icons() {
  x11_pixel_is "$1" 18 4 0000ff && x11_pixel_is "$1" 17 4 000000 &&
    (($(e2e_area_colour_count "$1" 988x760+18+4) > 2))
}

x11_start_xvfb
x11_icons red lime yellow magenta
timeout 5 xdotool mousemove 3 3
x11_start -background '#0000ff' -pause 10
shot=$(x11_wait_screen 20 grid_with_icons) || e2e_fail "no blue grid with icons within 20 s"
for corner in "18 4" "1005 763"; do
  x11_pixel_is "$shot" $corner 0000ff || e2e_fail "the grid's corner ($corner) is not blue"
done
for strip in "17 4" "18 3" "1006 763" "1005 764"; do
  x11_pixel_is "$shot" $strip 000000 || e2e_fail "the strip at ($strip) is not black"
done
[[ -s $XDG_CACHE_HOME/pikrim/ピクリム.pth ]] || e2e_fail "no icon list was written"

e2e_mouse_move 300 200
e2e_mouse_move 500 420
moved=$(pikrim_now_ms)
x11_wait_exit 3 || e2e_fail "still running 3 s after a movement that changed both coordinates"
((x11_status == 0)) || e2e_fail "ended with status $x11_status after the movement"
after_move=$(($(pikrim_now_ms) - moved))

x11_start -background '#0000ff'
x11_wait_screen 20 grid_with_icons >/dev/null || e2e_fail "no grid with icons at the second start"
timeout 5 xdotool key Left
pressed=$(pikrim_now_ms)
x11_wait_exit 3 || e2e_fail "still running 3 s after the left arrow"
((x11_status == 0)) || e2e_fail "ended with status $x11_status after the left arrow"
e2e_pass "blue grid with black strips and icons; gone ${after_move} ms after the movement and" \
  "$(($(pikrim_now_ms) - pressed)) ms after the left arrow"
