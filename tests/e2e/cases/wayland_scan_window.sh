#!/usr/bin/env bash
# pikrim -fullscreen -scan under sway over many icon files: the scan window shows first, a surface
# of its own centred on the output with its message in dark text, and the display follows once
# the scan has finished.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"
source "$(dirname "$0")/../wayland_lib.sh"

# window_box FILE: the rectangle (WIDTHxHEIGHT+X+Y) around what is neither the desktop's grey
# nor black.
window_box() {
  convert "$1" -fill black -opaque '#3f3f3f' -format '%@' info:
}

# scan_window_shown FILE: a box of a window's size (the grid's is larger), centred on the output
# to a pixel, with text.
scan_window_shown() {
  local w h x y dark
  IFS='x+' read -r w h x y <<<"$(window_box "$1")"
  ((w >= 200 && h >= 60 && w <= 800 && h <= 400)) || return 1
  ((x - (1024 - x - w) >= -1 && x - (1024 - x - w) <= 1)) || return 1
  ((y - (768 - y - h) >= -1 && y - (768 - y - h) <= 1)) || return 1
  dark=$(convert "$1" -crop "${w}x$h+$x+$y" +repage -colorspace Gray -threshold 25% \
    -format '%[fx:round(w*h*(1-mean))]' info:)
  ((dark > 40))
}

wayland_start_sway 1024x768
x11_large_theme 300 "$x11_user_home/.local/share/icons/hicolor"
chown -R "$x11_user:" "$x11_user_home/.local"
# The pointer rests on the output's middle, inside the window, out of its box's way.
wayland_move 512 384
wayland_start_pikrim -fullscreen -scan
shot=$(x11_wait_screen 20 scan_window_shown) ||
  e2e_fail "no centred scan window with text within 20 s$(wayland_pikrim_said)"
cp "$shot" "$E2E_OUT/scan-window.png"
box=$(window_box "$shot")
x11_running || e2e_fail "pikrim ended during the scan"
wayland_wait_grid 60 "the scan window"
x11_terminate
e2e_pass "a scan window of $box, then the display's grid"
