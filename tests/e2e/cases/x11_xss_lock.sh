#!/usr/bin/env bash
# pikrim as the locker of xss-lock: the launcher, run as an ordinary user with
# "<installed pikrim> -fullscreen", starts it when the X screen saver activates (`xset s
# activate`); it fills the screen with the icons of the system's themes, and a movement of the
# pointer ends it, with no pikrim left and xss-lock reporting no abnormal end. xss-lock ends at
# once without a systemd-logind session, so it runs on a private system bus where a stand-in for
# logind (fixtures/login1_stand_in.py) gives it one, which it marks locked while pikrim runs.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

# xss-lock names the screen saver's owner on the root window once it has taken the X screen saver.
screen_saver_taken() {
  timeout 5 xprop -root _MIT_SCREEN_SAVER_ID 2>/dev/null | grep -q 'pixmap id'
}

# start_user_service LOG COMMAND...: starts the command as the user in the background, its
# output in $E2E_OUT/LOG. Unlike x11_start_user_program's, the id the clean-up ends is the
# command's own: a bus and the stand-in would outlive the display.
start_user_service() {
  local log=$E2E_OUT/$1
  shift
  x11_user_prefix_set
  "${x11_user_prefix[@]}" "$@" >>"$log" 2>&1 </dev/null &
  x11_user_pids+=("$!")
}

# start_login_manager: a dbus-daemon of the user's, with a configuration of its own that lets
# anyone own and call any name, on a socket in the user's home; the stand-in for logind owns
# org.freedesktop.login1 on it. The bus's address in system_bus. Skips when the bus cannot start.
system_bus=
start_login_manager() {
  local socket=$x11_user_home/system_bus_socket
  command -v dbus-daemon >/dev/null || e2e_skip "no dbus-daemon for a private system bus"
  x11_user_file system-bus.conf <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <listen>unix:path=$socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
CONF
  start_user_service dbus-daemon.log dbus-daemon \
    --config-file="$x11_user_home/system-bus.conf" --nofork --nopidfile
  pikrim_wait_until 10 test -S "$socket" ||
    e2e_skip "a private system bus did not start: $(tail -n 1 "$E2E_OUT/dbus-daemon.log")"
  system_bus=unix:path=$socket
  : >"$E2E_OUT/login1.log"
  start_user_service login1.log env DBUS_SYSTEM_BUS_ADDRESS="$system_bus" \
    "$e2e_root/fixtures/login1_stand_in.py"
  pikrim_wait_until 10 grep -qx ready "$E2E_OUT/login1.log" ||
    e2e_fail "the stand-in for logind took no name within 10 s (see $E2E_OUT/login1.log)"
}

# locked_hint_is true|false: the locked hint xss-lock gave the session last is that one.
locked_hint_is() {
  [[ $(grep '^SetLockedHint ' "$E2E_OUT/login1.log" | tail -n 1) == "SetLockedHint $1" ]]
}

x11_start_as_user xss-lock xset xprop
x11_user_settings -pause 0 -pace 1
start_login_manager
log=$E2E_OUT/xss-lock.log
x11_start_user_program xss-lock.log x11_as_user env DBUS_SYSTEM_BUS_ADDRESS="$system_bus" \
  xss-lock --verbose -- "$(x11_installed_pikrim)" -fullscreen
launcher=$x11_user_pid
pikrim_wait_until 10 screen_saver_taken ||
  e2e_fail "xss-lock did not take the screen saver within 10 s (see $log)"

started=$(pikrim_now_ms)
x11_as_user xset s activate >>"$E2E_OUT/command.log" 2>&1 || e2e_fail "xset s activate failed"
pikrim_wait_until 10 x11_user_pikrim_running || e2e_fail "xss-lock started no pikrim within 10 s"
x11_wait_grid 60 "xset s activate"
filled=$(($(pikrim_now_ms) - started))
pikrim_alive "$launcher" || e2e_fail "xss-lock ended while pikrim ran (see $log)"
locked_hint_is true || e2e_fail "xss-lock did not mark the session locked (see $E2E_OUT/login1.log)"

x11_pointer_ends_user_pikrim
pikrim_alive "$launcher" || e2e_fail "xss-lock ended with its locker"
if grep -q 'locker exited abnormally' "$log"; then
  e2e_fail "$(grep -m 1 -o 'locker exited abnormally.*' "$log")"
fi
pikrim_wait_until 2 locked_hint_is false ||
  e2e_fail "xss-lock did not mark the session unlocked (see $E2E_OUT/login1.log)"
e2e_pass "a grid of the themes' icons ${filled} ms after xset s activate; no pikrim ${gone} ms" \
  "after the pointer moved, xss-lock still running and the session unlocked"
