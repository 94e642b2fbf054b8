#!/usr/bin/env bash
# pikrim as the saver of xsecurelock: the locker, run as an ordinary user with XSECURELOCK_SAVER
# naming the installed pikrim, locks at once and runs it in a window of its own that covers the
# screen (XSCREENSAVER_WINDOW); pikrim fills it with the icons of the system's themes. SIGTERM, the
# locker's own way to be ended without a password, ends it and its saver: no pikrim is left
# within 2 s. A background stored with -save does not show: the saver's options are the whole
# truth, and xsecurelock passes none.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

x11_start_as_user xsecurelock
x11_user_stores_red
started=$(pikrim_now_ms)
x11_start_user_program xsecurelock.log x11_as_user \
  env XSECURELOCK_SAVER="$(x11_installed_pikrim)" xsecurelock
runner=$x11_user_pid
pikrim_wait_until 10 x11_user_pikrim_running ||
  e2e_fail "xsecurelock started no pikrim within 10 s (see $E2E_OUT/xsecurelock.log)"
# The lock's window covers the root, so icons on the screen are pikrim's in the saver's window.
x11_wait_grid 60 "xsecurelock's start"
x11_grid_shows_the_defaults
filled=$(($(pikrim_now_ms) - started))

locker=$(pgrep -P "$runner" -x xsecurelock) || e2e_fail "xsecurelock is not running"
kill -TERM "$locker"
ended=$(pikrim_now_ms)
pikrim_wait_until 2 x11_no_user_pikrim_running ||
  e2e_fail "pikrim still running 2 s after SIGTERM to xsecurelock: $(x11_user_pikrims)"
gone=$(($(pikrim_now_ms) - ended))
pikrim_wait_until 2 pikrim_not_alive "$runner" ||
  e2e_fail "xsecurelock still running 2 s after SIGTERM"
status=0
wait "$runner" || status=$?
e2e_pass "a grid of the themes' icons ${filled} ms after xsecurelock started; no pikrim" \
  "${gone} ms after SIGTERM to xsecurelock, which ended with status $status"
