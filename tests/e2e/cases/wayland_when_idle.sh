#!/usr/bin/env bash
# pikrim -when-idle 2 under sway (which tells idleness through org_kde_kwin_idle): it shows
# nothing while the seat is in use, shows the display by itself after 2 s of idleness, takes it
# away on a key while it keeps running, shows it again after 2 s more, and SIGTERM ends it by that
# signal.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"
source "$(dirname "$0")/../wayland_lib.sh"

# shown_after WHAT FROM: the display appears by itself within 10 s, no sooner than 1.5 s after
# FROM (the last input); prints how long after.
shown_after() {
  x11_wait_screen 10 wayland_shows_pikrim >/dev/null ||
    e2e_fail "no display within 10 s of $1$(wayland_pikrim_said)"
  local after=$(($(pikrim_now_ms) - $2))
  ((after >= 1500)) || e2e_fail "the display showed $after ms after $1, before 2 s of idleness"
  echo "$after"
}

wayland_start_sway 1024x768
wayland_move 4 300
last_input=$(pikrim_now_ms)
wayland_start_pikrim -when-idle 2 -pause 0 -pace 1
sleep 1
early=$(wayland_screenshot early)
wayland_shows_desktop "$early" || e2e_fail "something showed at once, with the seat just used ($early)"
first=$(shown_after "the last input" "$last_input")

wayland_key a
last_input=$(pikrim_now_ms)
x11_wait_screen 3 wayland_shows_desktop >/dev/null || e2e_fail "the display stayed 3 s after a key"
x11_running || e2e_fail "pikrim ended on the key instead of waiting again"
second=$(shown_after "the key" "$last_input")
x11_terminate
e2e_pass "the display showed $first ms after the last input and, after a key took it away," \
  "$second ms after that; SIGTERM ended it in $x11_answer_ms ms"
