#!/usr/bin/env bash
# With /s a full-screen window "ピクリム(Main)" opens, and a mouse movement that changes both
# coordinates ends the program within 3 s.
source "$(dirname "$0")/../lib.sh"

e2e_start_wine
e2e_start_scr /s

id=$(e2e_wait_window 'ピクリム(Main)' 20) || e2e_fail 'no window "ピクリム(Main)" within 20 s'
read -r x y width height < <(e2e_window_geometry "$id")
[[ "$x $y $width $height" == "0 0 1024 768" ]] ||
  e2e_fail "the window covers $width x $height at $x,$y, not the 1024 x 768 screen"

sleep 2
e2e_scr_running || e2e_fail "Pikrim.scr ended by itself"
shot=$(e2e_screenshot running)
colours=$(e2e_colour_count "$shot")

# The first movement event only records where the pointer is (Wine may send one when the window
# appears); by the second movement both coordinates have changed.
e2e_mouse_move 200 150
sleep 0.3
e2e_mouse_move 420 330
moved=$(pikrim_now_ms)
e2e_wait_exit 3 >/dev/null || e2e_fail "still running 3 s after a movement that changed both coordinates"
took=$(($(pikrim_now_ms) - moved))

e2e_pass "full-screen window ($colours colours on screen), gone ${took} ms after the movement"
