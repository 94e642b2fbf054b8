#!/usr/bin/env bash
# pikrim under Debian's XScreenSaver: the daemon, run as an ordinary user whose ~/.xscreensaver
# names the installed pikrim alone, starts it on `xscreensaver-command -activate`; it scans the
# system's icon themes (Adwaita, hicolor), writes its list and fills the grid with their icons;
# `-deactivate` leaves no pikrim running within 1 s.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

x11_start_as_user
x11_xscreensaver_names_pikrim --pause 0 --pace 1
x11_start_xscreensaver

started=$(pikrim_now_ms)
x11_as_user xscreensaver-command -activate >>"$E2E_OUT/command.log" 2>&1 || e2e_fail "-activate failed"
pikrim_wait_until 10 x11_user_pikrim_running || e2e_fail "the daemon started no pikrim within 10 s"
list=$x11_user_home/.cache/pikrim/ピクリム.pth
pikrim_wait_until 60 test -s "$list" || e2e_fail "no icon list within 60 s of -activate"
records=$(($(stat -c %s "$list") / 255))
x11_wait_grid 60 -activate
filled=$(($(pikrim_now_ms) - started))

x11_as_user xscreensaver-command -deactivate >>"$E2E_OUT/command.log" 2>&1 || e2e_fail "-deactivate failed"
deactivated=$(pikrim_now_ms)
pikrim_wait_until 1 x11_no_user_pikrim_running ||
  e2e_fail "pikrim still running 1 s after -deactivate: $(x11_user_pikrims)"
gone=$(($(pikrim_now_ms) - deactivated))
pikrim_alive "$x11_daemon_pid" || e2e_fail "the daemon ended"
e2e_pass "a grid of the themes' icons (a list of $records) ${filled} ms after -activate;" \
  "no pikrim ${gone} ms after -deactivate"
