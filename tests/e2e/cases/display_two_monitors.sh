#!/usr/bin/env bash
# With a second monitor right of the primary, /s keeps the blue grid on the primary and covers the
# second in black; over the second, the first movement only records its position, one that then
# changes a single coordinate does nothing, one that changes both ends the program, and so does a
# click.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../display_lib.sh"

# Without a window manager Wine waits up to 2 s for each monitor-sized window it takes down (the
# display and the cover), so the end takes longer than with one monitor.
end_seconds=6

e2e_start_wine --two-monitors
display_setting back_color ' 16711680'
display_setting BGM ' 0'
display_icon_list
settings=$(e2e_reg_query "$e2e_settings_key")

display_start /s
[[ $(e2e_window_geometry "$display_id") == "0 0 1024 768" ]] ||
  e2e_fail "the display window is at $(e2e_window_geometry "$display_id"), not on the primary"
shot=$(display_grid_shot two_monitors 4) || e2e_fail "the grid's corners never showed the background"
display_expect_pixel "$shot" 18 4 0000ff "the grid's top-left corner"
display_expect_pixel "$shot" 1005 763 0000ff "the grid's bottom-right corner"
display_expect_pixel "$shot" 1006 763 000000 "the strip right of the grid"
display_expect_pixel "$shot" 1024 0 000000 "the second monitor's top-left corner"
display_expect_pixel "$shot" 1823 599 000000 "the second monitor's bottom-right corner"
second=$(e2e_area_colour_count "$shot" 800x600+1024+0)
((second == 1)) || e2e_fail "$second colours on the second monitor, not black alone"
colours=$(e2e_area_colour_count "$shot" 1024x768+0+0)
((colours > 8)) || e2e_fail "only $colours colours on the primary: no icons arrived"

e2e_mouse_move 1300 200
display_keeps_running 1 "the first movement over the second monitor"
e2e_mouse_move 1500 200
display_keeps_running 1 "a movement over the second monitor that changed x only"
e2e_mouse_move 1300 450
display_keeps_running 1 "a movement over the second monitor that changed y only"
e2e_mouse_move 1450 320
moved=$(pikrim_now_ms)
display_ends_cleanly "$end_seconds" \
  "a movement over the second monitor that changed both coordinates" "$settings"
gone=$(($(pikrim_now_ms) - moved))

display_start /s
e2e_mouse_move 1400 300
display_keeps_running 1 "the first movement over the second monitor"
e2e_click 1
display_ends_cleanly "$end_seconds" "a click over the second monitor" "$settings"
e2e_pass "grid on the primary, second monitor black; there a movement in both directions" \
  "ended the display $gone ms after it, and a click ended it"
