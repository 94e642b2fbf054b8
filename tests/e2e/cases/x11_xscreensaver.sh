#!/usr/bin/env bash
# pikrim under Debian's XScreenSaver: the daemon, run as an ordinary user whose ~/.xscreensaver
# names the installed pikrim alone, starts it on `xscreensaver-command -activate`; it scans the
# system's icon themes (Adwaita, hicolor), writes its list and fills the grid with their icons;
# `-deactivate` leaves no pikrim running within 1 s.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

# The share of the grid's pixels, 988 x 760 at (18, 4) at the defaults on 1024 x 768, that are
# not its black background, in per cent.
grid_covered() {
  convert "$1" -crop 988x760+18+4 +repage -fill white +opaque black -colorspace gray \
    -format '%[fx:int(mean * 100)]' info:
}

# Icons in cells all over the grid, in many colours: the themes' icons, not the scan's white
# text on black.
grid_filled() {
  (($(grid_covered "$1") >= 10 && $(e2e_area_colour_count "$1" 988x760+18+4) > 1000))
}

pikrim_running() {
  [[ -n $(x11_user_pikrims) ]]
}

no_pikrim_running() {
  ! pikrim_running
}

x11_start_as_user
x11_xscreensaver_names_pikrim --pause 0 --pace 1
x11_start_xscreensaver

started=$(pikrim_now_ms)
x11_as_user xscreensaver-command -activate >>"$E2E_OUT/command.log" 2>&1 || e2e_fail "-activate failed"
pikrim_wait_until 10 pikrim_running || e2e_fail "the daemon started no pikrim within 10 s"
list=$x11_user_home/.cache/pikrim/ピクリム.pth
pikrim_wait_until 60 test -s "$list" || e2e_fail "no icon list within 60 s of -activate"
records=$(($(stat -c %s "$list") / 255))
shot=$(x11_wait_screen 60 grid_filled) || e2e_fail "the grid did not fill with icons within 60 s"
filled=$(($(pikrim_now_ms) - started))
cp "$shot" "$E2E_OUT/grid.png"

x11_as_user xscreensaver-command -deactivate >>"$E2E_OUT/command.log" 2>&1 || e2e_fail "-deactivate failed"
deactivated=$(pikrim_now_ms)
pikrim_wait_until 1 no_pikrim_running ||
  e2e_fail "pikrim still running 1 s after -deactivate: $(x11_user_pikrims)"
gone=$(($(pikrim_now_ms) - deactivated))
pikrim_alive "$x11_daemon_pid" || e2e_fail "the daemon ended"
e2e_pass "a grid of the themes' icons (a list of $records) ${filled} ms after -activate;" \
  "no pikrim ${gone} ms after -deactivate"
