#!/usr/bin/env bash
# pikrim -fullscreen under sway on an output of 1024 x 768 pixels, at scale 1 and at scale 2, with
# one icon of its own in two sizes: 32 x 32 pixels of cyan, and 64 x 64 of a checkerboard of
# single magenta and white pixels that any scaling or blur would smear. Each colour holds the
# blue of the background, so an icon drawn over it with OR, as some fills draw, keeps its pixels.
# At scale 1 the grid is 26 x 20 cells of 38 with the cyan squares at rest in them; at scale 2 the
# 32-pixel setting is doubled, as on Windows at 200 %: the grid, laid out in the output's pixels,
# is 13 x 10 cells of 76 in the same place. At each scale every cell of the grid shows its icon at
# rest in some screenshot, the picture of its size pixel for pixel: at scale 2 the checkerboard,
# drawn whole, from its own 64-pixel image, at the output's scale.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"
source "$(dirname "$0")/../wayland_lib.sh"

# grid_at_rest SCREENSHOT CELLS SIZE SPACING [ICON]: the grid of cells of SIZE + 2 x SPACING over
# the blue background has shown its CELLS icons at rest (ICON's pixels, or squares of one colour)
# in this screenshot and those before it at this scale.
grid_at_rest() {
  python3 "$e2e_root/grid_cells.py" --seen "$E2E_OUT/seen-scale-$scale.txt" "$1" "$3" "$4" 0000ff \
    "$2" ${5:+"$5"} >"$E2E_OUT/cells.txt"
  local verdict=$?
  ((verdict == 1)) && e2e_fail "scale $scale: $(<"$E2E_OUT/cells.txt") ($1)"
  ((verdict == 0))
}

# run_at SCALE CELLS SIZE SPACING [ICON]: pikrim at that scale shows the grid it should.
results=()
run_at() {
  scale=$1
  local shot
  rm -f "$E2E_OUT/seen-scale-$scale.txt"
  wayland_output_set HEADLESS-1 scale "$scale"
  wayland_start_pikrim -fullscreen -background '#0000ff' -pause 0
  wayland_wait_display 20
  shot=$(x11_wait_screen 30 grid_at_rest "${@:2}") ||
    e2e_fail "scale $scale: $(<"$E2E_OUT/cells.txt")$(wayland_pikrim_said)"
  mv "$shot" "$E2E_OUT/grid-scale-$scale.png"
  results+=("scale $scale: $(<"$E2E_OUT/cells.txt")")
  x11_terminate
}

wayland_start_sway 1024x768
# Only the home's own icon is listed: the system's data folder shows its MIME database alone.
icons=$x11_user_home/.local/share/icons/hicolor
mkdir -p "$icons/32x32/apps" "$icons/64x64/apps" "$x11_user_home/system"
convert -size 32x32 xc:'#00ffff' "$icons/32x32/apps/pattern.png"
checker=$icons/64x64/apps/pattern.png
convert -size 64x64 pattern:gray50 -fill '#ff00ff' -opaque black "$checker"
ln -s /usr/share/mime "$x11_user_home/system/mime"
chown -R "$x11_user:" "$x11_user_home/.local" "$x11_user_home/system"
wayland_pikrim_env=(XDG_DATA_DIRS="$x11_user_home/system")
# The pointer rests inside the grid at both scales, where a cursor shown by mistake would hide
# no more than a cell or two.
wayland_move 200 150

run_at 1 520 32 3
run_at 2 130 64 6 "$checker"
e2e_pass "$(IFS=';' && echo "${results[*]}")"
