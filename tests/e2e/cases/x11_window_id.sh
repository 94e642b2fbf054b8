#!/usr/bin/env bash
# pikrim -window-id draws into a 320 x 240 window of another program (xev's) at its size (the
# grid centred, the strip around it black) and takes no input there; the window resized three
# times and then in a burst, it draws at each new size, the same process still and by its own
# name; SIGTERM ends it within 100 ms, by that signal. In a window of 1 x 1 pixels, where no cell fits, it keeps running
# until SIGTERM.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

xev_pid=
end_xev() {
  if [[ -n $xev_pid ]]; then
    pikrim_end_process "$xev_pid"
  fi
}
trap 'end_xev; x11_cleanup' EXIT

# start_xev GEOMETRY: xev's window of that geometry, its id in `window` and the screen position
# of its inside in `left` and `top`.
start_xev() {
  end_xev
  : >"$E2E_OUT/xev.log"
  xev -geometry "$1" -event structure >"$E2E_OUT/xev.log" 2>&1 </dev/null &
  xev_pid=$!
  pikrim_wait_until 10 grep -q 'Outer window is' "$E2E_OUT/xev.log" || e2e_fail "xev made no window"
  window=$(sed -n 's/^Outer window is \(0x[0-9a-f]*\),.*/\1/p' "$E2E_OUT/xev.log")
  local info border
  info=$(timeout 5 xwininfo -id "$window")
  # xwininfo gives the corner of the window's border.
  border=$(sed -n 's/^ *Border width: *//p' <<<"$info")
  left=$(($(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info") + border))
  top=$(($(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info") + border))
  window_size_is "${1%%+*}"
}

# window_size_is WIDTHxHEIGHT: fails unless xev's window has that size.
window_size_is() {
  local info
  info=$(timeout 5 xwininfo -id "$window")
  [[ $(sed -n 's/^ *Width: *//p' <<<"$info")x$(sed -n 's/^ *Height: *//p' <<<"$info") == "$1" ]] ||
    e2e_fail "xev's window is not $1"
}

# drawn_at FILE WIDTH HEIGHT: the window shows the grid of cells of 38 for its size, centred
# (the extra pixel of an odd leftover right and below), blue inside and black around it; seen at
# its top-right and bottom-left corners, away from xev's own small window at the top left.
drawn_at() {
  local w=$(($2 / 38 * 38)) h=$(($3 / 38 * 38))
  local x=$((left + ($2 - w) / 2)) y=$((top + ($3 - h) / 2))
  x11_pixel_is "$1" $((x + w - 1)) "$y" 0000ff && x11_pixel_is "$1" $((x + w)) "$y" 000000 &&
    x11_pixel_is "$1" "$x" $((y + h - 1)) 0000ff && x11_pixel_is "$1" $((x - 1)) $((y + h - 1)) 000000
}

x11_start_xvfb
x11_icons red lime
start_xev 320x240+50+60
x11_start -window-id "$window" -background '#0000ff'
pid=$x11_pid
# Cells of 38 pixels: a grid of 8 x 6 at (8, 6) in the window.
x11_wait_screen 20 drawn_at 320 240 >/dev/null || e2e_fail "no 8 x 6 grid drawn into the window within 20 s"

timeout 5 xdotool mousemove 100 100 mousemove 200 250 click 1
x11_keeps_running 1 "input in a window it does not watch"

for size in "500 400" "200 150" "400 300"; do
  timeout 5 xdotool windowsize "$window" $size
  x11_wait_screen 10 drawn_at $size >/dev/null || e2e_fail "no grid for the window's new size ${size/ /x}"
done
# A burst of changes, as a window dragged to a new size makes: the last size counts.
timeout 5 xdotool windowsize "$window" 250 250 windowsize "$window" 330 200 \
  windowsize "$window" 300 280
x11_wait_screen 10 drawn_at 300 280 >/dev/null || e2e_fail "no grid for the size after the burst, 300x280"
x11_running && [[ $x11_pid == "$pid" ]] || e2e_fail "not running as the same process after the resizes"
# Laid out anew, it still goes by its name.
comm=$(cat "/proc/$x11_pid/comm")
[[ $comm == pikrim ]] || e2e_fail "the process is named $comm after the resizes"

sent=$(pikrim_now_ms)
x11_terminate
took=$(($(pikrim_now_ms) - sent))
((took <= 100)) || e2e_fail "took $took ms to end after SIGTERM"

start_xev 320x240+50+60
timeout 5 xdotool windowsize "$window" 1 1
window_size_is 1x1
x11_start -window-id "$window" -background '#0000ff'
x11_keeps_running 2 "starting in a window of 1 x 1"
x11_terminate
e2e_pass "drew into the 320 x 240 window and at each new size; ended $took ms after SIGTERM;" \
  "kept running in 1 x 1 until SIGTERM"
