#!/usr/bin/env bash
# pikrim with no window option opens an ordinary window (title Pikrim, WM_CLASS pikrim/Pikrim) of
# the -geometry asked for and draws the grid of that size into it, ignoring the pointer; resized,
# it draws at the new size; q, Escape and closing the window end it with status 0, leaving no
# pikrim running, and SIGTERM by that signal. The settings stored by -save show in it, while a
# window given by -window-id (as a saver daemon gives one) shows the defaults. A -geometry X
# cannot read is refused with status 2; -mono is taken with a note; -fps shows its figures.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

xev_pid=
trap '[[ -n $xev_pid ]] && pikrim_end_process "$xev_pid"; x11_cleanup' EXIT

# open_window GEOMETRY: pikrim -window with that geometry and a blue background; its window in
# `window`, the corner of its inside in `left` and `top`.
open_window() {
  x11_start -window -geometry "$1" -background '#0000ff' "${@:2}"
  pikrim_wait_until 10 find_window || e2e_fail "no window of class pikrim within 10 s"
  place_of_window
}

find_window() {
  window=$(timeout 5 xdotool search --classname '^pikrim$' 2>/dev/null | head -n 1)
  [[ -n $window ]]
}

place_of_window() {
  local info
  info=$(timeout 5 xwininfo -id "$window")
  left=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  top=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
}

# drawn_at FILE WIDTH HEIGHT COLOUR: the window shows the grid of cells of 38 for its size,
# centred, in COLOUR inside and black around it, seen at two opposite corners.
drawn_at() {
  local w=$(($2 / 38 * 38)) h=$(($3 / 38 * 38))
  local x=$((left + ($2 - w) / 2)) y=$((top + ($3 - h) / 2))
  x11_pixel_is "$1" $((x + w - 1)) "$y" "$4" && x11_pixel_is "$1" $((x + w)) "$y" 000000 &&
    x11_pixel_is "$1" "$x" $((y + h - 1)) "$4" && x11_pixel_is "$1" $((x - 1)) $((y + h - 1)) 000000
}

# ends_by KEY|close: the key pressed in the window, or the window closed, ends pikrim with
# status 0 within 2 s, and its child that draws ends too.
ends_by() {
  local child
  child=$(pgrep -P "$x11_pid" -x pikrim) || e2e_fail "no child draws the window"
  if [[ $1 == close ]]; then
    timeout 5 xdotool windowclose "$window"
  else
    timeout 5 xdotool windowfocus --sync "$window" key --window "$window" "$1"
  fi
  x11_wait_exit 2 || e2e_fail "still running 2 s after $1"
  ((x11_status == 0)) || e2e_fail "ended with status $x11_status after $1"
  pikrim_wait_until 1 pikrim_not_alive "$child" || e2e_fail "the drawing child is left after $1"
}

x11_start_xvfb
x11_icons red lime

open_window 320x240+50+60
[[ $(timeout 5 xprop -id "$window" WM_CLASS) == 'WM_CLASS(STRING) = "pikrim", "Pikrim"' ]] ||
  e2e_fail "the window's class: $(timeout 5 xprop -id "$window" WM_CLASS)"
[[ $(timeout 5 xdotool getwindowname "$window") == Pikrim ]] ||
  e2e_fail "the window's title: $(timeout 5 xdotool getwindowname "$window")"
((left == 50 && top == 60)) || e2e_fail "the window is at ($left, $top), not at (50, 60)"
shot=$(x11_wait_screen 20 drawn_at 320 240 0000ff) || e2e_fail "no 8 x 6 grid in the window within 20 s"
cp "$shot" "$E2E_OUT/window.png"
timeout 5 xdotool mousemove 100 100 mousemove 200 250 click 1
x11_keeps_running 1 "the pointer in its window"
pid=$x11_pid
timeout 5 xdotool windowsize "$window" 420 300
x11_wait_screen 10 drawn_at 420 300 0000ff >/dev/null || e2e_fail "no grid at the window's new size 420x300"
x11_running && [[ $x11_pid == "$pid" ]] || e2e_fail "the window's process changed with the size"
ends_by q

open_window 300x200+10+10
ends_by Escape
open_window 300x200+10+10
ends_by close
open_window 300x200+10+10
x11_terminate

# The stored settings show in the window; a window given as a daemon gives one shows the defaults.
"$PIKRIM_NATIVE_BUILD/pikrim" -save -background '#ff0000' || e2e_fail "-save failed"
x11_start -window -geometry 320x240+50+60
pikrim_wait_until 10 find_window || e2e_fail "no window of class pikrim within 10 s"
place_of_window
x11_wait_screen 20 drawn_at 320 240 ff0000 >/dev/null || e2e_fail "the stored red background is not shown"
ends_by q
xev -geometry 320x240+50+60 >/dev/null 2>&1 </dev/null &
xev_pid=$!
pikrim_wait_until 10 eval '[[ -n $(timeout 5 xdotool search --name "^Event Tester$" | head -n 1) ]]' ||
  e2e_fail "xev made no window"
window=$(timeout 5 xdotool search --name '^Event Tester$' | head -n 1)
place_of_window
x11_start -window-id "$window"
x11_wait_screen 20 drawn_at 320 240 000000 >/dev/null || e2e_fail "the daemon's window does not show the default black"
shot=$(e2e_screenshot daemon)
(($(e2e_area_colour_count "$shot" 304x228+$((left + 8))+$((top + 6))) > 1)) ||
  e2e_fail "no icons in the daemon's window"
x11_terminate

"$PIKRIM_NATIVE_BUILD/pikrim" -geometry 'big' >"$E2E_OUT/geometry.out" 2>&1 && status=0 || status=$?
((status == 2)) || e2e_fail "-geometry big ended with status $status"
grep -qx 'pikrim: -geometry "big": give WIDTHxHEIGHT+X+Y, or a part of it' "$E2E_OUT/geometry.out" ||
  e2e_fail "-geometry big said: $(cat "$E2E_OUT/geometry.out")"
: >"$E2E_OUT/pikrim.log"
open_window 300x200+10+10 -mono -fps
x11_keeps_running 1 "-mono and -fps"
# The figures, white on black, at the bottom left of the display's box.
figures_shown() {
  (($(convert "$1" -crop 100x30+10+180 +repage -fill black +opaque white -format '%[fx:int(mean * 1000)]' info:) > 5))
}
shot=$(x11_wait_screen 5 figures_shown) || e2e_fail "-fps shows no figures at the bottom left"
cp "$shot" "$E2E_OUT/fps.png"
grep -qx 'pikrim: -mono means nothing to a program that draws in true colour; ignored' \
  "$E2E_OUT/pikrim.log" || e2e_fail "-mono said: $(cat "$E2E_OUT/pikrim.log")"
ends_by q
e2e_pass "an ordinary window of class pikrim at 320x240+50+60 and at 420x300 drawn; q, Escape," \
  "close and SIGTERM end it; the stored background shows there, the defaults in a given window"
