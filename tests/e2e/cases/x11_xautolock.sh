#!/usr/bin/env bash
# pikrim as the locker of xautolock: the launcher, run as an ordinary user with
# -locker "<installed pikrim> -fullscreen", starts it on `xautolock -locknow`; it fills the screen
# with the icons of the system's themes, and a movement of the pointer ends it, leaving no pikrim
# running and xautolock waiting for the next lock. xautolock reports no locker's exit status.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

x11_start_as_user xautolock
x11_user_settings -pause 0 -pace 1
x11_start_user_program xautolock.log x11_as_user xautolock -nocloseout -nocloseerr \
  -locker "$(x11_installed_pikrim) -fullscreen"
launcher=$x11_user_pid

# -locknow fails until the launcher has started and made itself known on the display.
started=$(pikrim_now_ms)
pikrim_wait_until 10 x11_as_user xautolock -locknow >>"$E2E_OUT/command.log" 2>&1 ||
  e2e_fail "xautolock did not take -locknow within 10 s (see $E2E_OUT/xautolock.log)"
pikrim_wait_until 10 x11_user_pikrim_running || e2e_fail "xautolock started no pikrim within 10 s"
x11_wait_grid 60 -locknow
filled=$(($(pikrim_now_ms) - started))

x11_pointer_ends_user_pikrim
pikrim_alive "$launcher" || e2e_fail "xautolock ended with its locker"
e2e_pass "a grid of the themes' icons ${filled} ms after -locknow; no pikrim ${gone} ms after" \
  "the pointer moved, and xautolock still running"
