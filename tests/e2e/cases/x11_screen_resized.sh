#!/usr/bin/env bash
# pikrim alone on a screen whose size RandR changes while it draws (`xrandr -s`, to a smaller
# and to a larger size): the display, laid out for the old screen, ends with status 0, as the
# Windows program does on a display change.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

drawn() {
  (($(e2e_area_colour_count "$1" 988x760+18+4) > 2))
}

x11_start_resizable_screen
x11_icons red lime
timings=()
for size in 800x600 1280x1024; do
  timeout 5 xrandr -s 1024x768 || e2e_fail "xrandr could not set 1024x768"
  # The pointer rests over the strip, where no movement is watched.
  timeout 5 xdotool mousemove 0 0
  x11_start -background '#0000ff' -pause 10
  x11_wait_display 20
  x11_wait_screen 20 drawn >/dev/null || e2e_fail "no icons drawn before the change to $size"
  x11_keeps_running 1 "icons were drawn, with no change yet"
  timeout 5 xrandr -s "$size" || e2e_fail "xrandr could not set $size"
  changed=$(pikrim_now_ms)
  x11_ends_within 3 "the screen's change to $size"
  timings+=("$size: gone $(($(pikrim_now_ms) - changed)) ms after")
done
e2e_pass "$(IFS=';' && echo "${timings[*]}")"
