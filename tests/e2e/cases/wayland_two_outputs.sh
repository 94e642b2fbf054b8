#!/usr/bin/env bash
# pikrim -fullscreen under sway with outputs of 1024 x 768 and 800 x 600 side by side: the grid
# fills the first output while the second is black, the pointer resting there hidden (one picture
# of the layout shows both, and grim -o shows the second black); with -output HEADLESS-2 the two
# swap, icons filling the rectangle of the second output's grid for its own size (21 x 15 cells
# of 38 at (1, 15)). SIGTERM ends each run by that signal.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"
source "$(dirname "$0")/../wayland_lib.sh"

# The outputs' places in the layout's picture.
declare -A area=([HEADLESS-1]=1024x768+0+0 [HEADLESS-2]=800x600+1024+0)
declare -A grid_areas=([HEADLESS-1]="$(wayland_grid_area 1024x768)"
  [HEADLESS-2]="$(wayland_grid_area 800x600 1024 0)")

# grid_beside_black FILE GRID BLACK: the layout's picture shows the grid filled on GRID and BLACK
# all black.
grid_beside_black() {
  x11_grid_filled "$1" "${grid_areas[$2]}" && wayland_all_black "$1" "${area[$3]}"
}

# run_on GRID BLACK POINTER_X POINTER_Y [ARG...]: pikrim with the arguments shows its grid on the
# output GRID and black on BLACK, where the pointer rests.
run_on() {
  local grid=$1 black=$2 shot
  wayland_move "$3" "$4"
  shift 4
  wayland_start_pikrim -fullscreen -pause 0 -pace 1 "$@"
  shot=$(x11_wait_screen 30 grid_beside_black "$grid" "$black") ||
    e2e_fail "no grid on $grid beside a black $black within 30 s$(wayland_pikrim_said)"
  mv "$shot" "$E2E_OUT/grid-$grid.png"
  shot=$(wayland_screenshot "black-$black" -o "$black")
  wayland_all_black "$shot" || e2e_fail "grim -o $black is not black under the grid on $grid ($shot)"
  x11_terminate
}

wayland_start_sway 1024x768 800x600
run_on HEADLESS-1 HEADLESS-2 1400 300
run_on HEADLESS-2 HEADLESS-1 500 400 -output HEADLESS-2
e2e_pass "the grid on HEADLESS-1 and HEADLESS-2 black; with -output HEADLESS-2 the other way round"
