#!/usr/bin/env bash
# pikrim alone in Xvfb lays out its grid from the screen's size, the icon size and the spacing:
# at 1024 x 768 with icons of 48 and a spacing of 5, 17 x 13 cells of 58 at (19, 7); at
# 1920 x 1080 with icons of 24 and a spacing of 1, 73 x 41 cells of 26 at (11, 7). Only the grid
# is drawn on (blue), the strip around it stays black, and icons rest exactly in their cells.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

grid_checked() {
  python3 "$e2e_root/grid_cells.py" "$1" "$size" "$spacing" 0000ff 8 >"$E2E_OUT/grid.txt"
  local verdict=$?
  ((verdict == 1)) && e2e_fail "$screen: $(<"$E2E_OUT/grid.txt") ($1)"
  ((verdict == 0))
}

layouts=("1024x768 48 5" "1920x1080 24 1")
results=()
for layout in "${layouts[@]}"; do
  read -r screen size spacing <<<"$layout"
  (
    trap x11_cleanup EXIT
    PIKRIM_XVFB_SCREEN=${screen}x24 x11_start_xvfb
    x11_icons red lime yellow
    timeout 5 xdotool mousemove 0 0
    x11_start -background '#0000ff' -icon-size "$size" -spacing "$spacing" -pause 0
    x11_wait_display 20
    shot=$(x11_wait_screen 20 grid_checked) || e2e_fail "$screen: $(<"$E2E_OUT/grid.txt")"
    mv "$shot" "$E2E_OUT/grid-$screen.png"
    x11_terminate
    echo "$screen: $(<"$E2E_OUT/grid.txt")" >"$E2E_OUT/result-$screen.txt"
  ) || exit 1
  results+=("$(<"$E2E_OUT/result-$screen.txt")")
done
e2e_pass "$(IFS=';' && echo "${results[*]}")"
