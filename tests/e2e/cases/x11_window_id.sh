#!/usr/bin/env bash
# pikrim -window-id draws into a 320 x 240 window of another program (xev's) at its size (the
# grid centred, the strip around it black), takes no input there, and ends within 100 ms of SIGTERM with status 0.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

xev_pid=
end_xev() {
  if [[ -n $xev_pid ]]; then
    pikrim_end_process "$xev_pid"
  fi
  x11_cleanup
}
trap end_xev EXIT

# Cells of 38 pixels: a grid of 8 x 6 at (8, 6) in the window, with the strip around it black.
window_drawn() {
  x11_pixel_is "$1" $((left + 8)) $((top + 6)) 0000ff &&
    x11_pixel_is "$1" $((left + 7)) $((top + 100)) 000000
}

x11_start_xvfb
x11_icons red lime
xev -geometry 320x240+50+60 -event structure >"$E2E_OUT/xev.log" 2>&1 </dev/null &
xev_pid=$!
pikrim_wait_until 10 grep -q 'Outer window is' "$E2E_OUT/xev.log" || e2e_fail "xev made no window"
window=$(sed -n 's/^Outer window is \(0x[0-9a-f]*\),.*/\1/p' "$E2E_OUT/xev.log")
info=$(timeout 5 xwininfo -id "$window")
# xwininfo gives the corner of the window's border.
border=$(sed -n 's/^ *Border width: *//p' <<<"$info")
left=$(($(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info") + border))
top=$(($(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info") + border))
[[ $(sed -n 's/^ *Width: *//p' <<<"$info")x$(sed -n 's/^ *Height: *//p' <<<"$info") == 320x240 ]] ||
  e2e_fail "xev's window is not 320 x 240"

x11_start -window-id "$window" -background '#0000ff'
shot=$(x11_wait_screen 20 window_drawn) || e2e_fail "nothing drawn into the window within 20 s"
x11_pixel_is "$shot" $((left + 311)) $((top + 233)) 0000ff || e2e_fail "the grid is not 8 x 6 cells"
x11_pixel_is "$shot" $((left + 312)) $((top + 233)) 000000 || e2e_fail "the grid is wider than 8 cells"

timeout 5 xdotool mousemove 100 100 mousemove 200 250 click 1
sleep 1
x11_running || e2e_fail "ended on input in a window it does not watch"

sent=$(pikrim_now_ms)
kill -TERM "$x11_pid"
x11_wait_exit 2 || e2e_fail "still running 2 s after SIGTERM"
took=$(($(pikrim_now_ms) - sent))
((x11_status == 0)) || e2e_fail "ended with status $x11_status after SIGTERM"
((took <= 100)) || e2e_fail "took $took ms to end after SIGTERM"
e2e_pass "drew into the 320 x 240 window; ended $took ms after SIGTERM with status 0"
