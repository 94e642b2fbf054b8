#!/usr/bin/env bash
# pikrim -fullscreen on one output of 1024 x 768 under sway. With the pointer resting over the
# black strip left of the grid: the grid fills with the themes' icons, the cursor is hidden (grim
# -c shows the strip black where the desktop showed the cursor), and a move along both axes
# within the strip, where no movement is watched, keeps it. With the pointer resting over the
# grid: its first position is where the pointer entered, so nudges of 3 px along one axis from
# there are ignored, and a move of 3 px along both ends it with status 0.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"
source "$(dirname "$0")/../wayland_lib.sh"

# Where the cursor's image lies with the pointer at (4, 300): inside the strip, 18 pixels wide.
cursor_area=18x26+0+294

wayland_start_sway 1024x768
wayland_move 4 300
desktop=$(wayland_screenshot cursor-desktop -c)
(($(e2e_area_colour_count "$desktop" "$cursor_area") > 2)) ||
  e2e_fail "no cursor on the desktop at (4, 300) to hide ($desktop)"
wayland_start_pikrim -fullscreen -pause 0 -pace 1
started=$(pikrim_now_ms)
wayland_wait_grid 30 "the start"
filled=$(($(pikrim_now_ms) - started))
hidden=$(wayland_screenshot cursor-pikrim -c)
wayland_all_black "$hidden" "$cursor_area" || e2e_fail "the cursor shows over pikrim ($hidden)"
wayland_move 7 303
x11_keeps_running 1 "a move along both axes over the strip"
x11_terminate

wayland_move 500 400
wayland_start_pikrim -fullscreen -pause 10
wayland_wait_display 20
wayland_move 503 400
x11_keeps_running 1 "a nudge of 3 px to the right from where the pointer entered"
wayland_move 500 403
x11_keeps_running 1 "a nudge of 3 px down from where the pointer entered"
wayland_move 503 403
x11_ends_within 3 "a move of 3 px right and down from where the pointer entered"
e2e_pass "a grid of the themes' icons ${filled} ms after the start, no cursor over it, no" \
  "movement watched over the strip; over the grid one-axis nudges kept it, a move along both" \
  "axes ended it"
