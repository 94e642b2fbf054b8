#!/usr/bin/env bash
# With a blue screen background and a list of real icon files, /s shows the grid area of 988 x 760
# at (18, 4) in blue with black strips around it, icons arrive within seconds, and a movement that
# changes both coordinates ends the program within 3 s.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../display_lib.sh"

e2e_start_wine
display_setting back_color ' 16711680'
display_setting BGM ' 0'
display_setting pc_spec ' 10'
display_icon_list
display_start /s
shot=$(display_grid_shot grid 6) || e2e_fail "the grid's corners never showed the background"
display_expect_pixel "$shot" 18 4 0000ff "the grid's top-left corner"
display_expect_pixel "$shot" 1005 763 0000ff "the grid's bottom-right corner"
display_expect_pixel "$shot" 17 4 000000 "the strip left of the grid"
display_expect_pixel "$shot" 18 3 000000 "the strip above the grid"
display_expect_pixel "$shot" 1006 763 000000 "the strip right of the grid"
display_expect_pixel "$shot" 1005 764 000000 "the strip below the grid"
colours=$(e2e_colour_count "$shot")
((colours > 8)) || e2e_fail "only $colours colours on screen: no icons arrived"

e2e_mouse_move 300 200
sleep 0.3
e2e_mouse_move 500 420
moved=$(pikrim_now_ms)
display_ends_within 3 "a movement that changed both coordinates"
e2e_pass "blue grid with black strips, $colours colours, gone $(($(pikrim_now_ms) - moved)) ms after the movement"
