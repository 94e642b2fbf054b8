#!/usr/bin/env bash
# pikrim as the locker of xss-lock: the launcher, run as an ordinary user with
# "<installed pikrim> -fullscreen", starts it when the X screen saver activates (`xset s
# activate`); it fills the screen with the icons of the system's themes, and a movement of the
# pointer ends it, with no pikrim left and xss-lock reporting no abnormal end. xss-lock locks only
# in a systemd-logind session (no option does without one): where it has none, the case shows it
# starting pikrim, then aborting, and skips.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

# xss-lock names the screen saver's owner on the root window once it has taken the X screen saver.
screen_saver_taken() {
  timeout 5 xprop -root _MIT_SCREEN_SAVER_ID 2>/dev/null | grep -q 'pixmap id'
}

x11_start_as_user xss-lock xset xprop
x11_user_settings -pause 0 -pace 1
log=$E2E_OUT/xss-lock.log
x11_start_user_program xss-lock.log \
  x11_as_user xss-lock --verbose -- "$(x11_installed_pikrim)" -fullscreen
launcher=$x11_user_pid
pikrim_wait_until 10 screen_saver_taken ||
  e2e_fail "xss-lock did not take the screen saver within 10 s (see $log)"

started=$(pikrim_now_ms)
x11_as_user xset s activate >>"$E2E_OUT/command.log" 2>&1 || e2e_fail "xset s activate failed"
pikrim_wait_until 10 x11_user_pikrim_running || e2e_fail "xss-lock started no pikrim within 10 s"
# Without a logind session to mark locked, xss-lock aborts as soon as it has started its locker.
if pikrim_wait_until 2 pikrim_not_alive "$launcher"; then
  status=0
  wait "$launcher" || status=$?
  grep -q 'systemd login manager' "$log" || e2e_fail "xss-lock ended with status $status (see $log)"
  e2e_skip "xss-lock needs a systemd-logind session: it started pikrim, then ended with status" \
    "$status ($(grep -o -m 1 'Assertion.*failed' "$log" || echo 'see the log'))"
fi
x11_wait_grid 60 "xset s activate"
filled=$(($(pikrim_now_ms) - started))

x11_pointer_ends_user_pikrim
pikrim_alive "$launcher" || e2e_fail "xss-lock ended with its locker"
if grep -q 'locker exited abnormally' "$log"; then
  e2e_fail "$(grep -m 1 -o 'locker exited abnormally.*' "$log")"
fi
e2e_pass "a grid of the themes' icons ${filled} ms after xset s activate; no pikrim ${gone} ms" \
  "after the pointer moved, and xss-lock still running"
