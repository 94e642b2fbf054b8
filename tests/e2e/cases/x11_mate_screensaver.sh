#!/usr/bin/env bash
# pikrim under MATE's screen saver: mate-screensaver, run as an ordinary user under
# dbus-run-session, finds pikrim by a desktop entry of the Screensaver category in the user's
# applications/screensavers/ and, its settings (gsettings) choosing that theme alone, runs it on
# `mate-screensaver-command --activate` in its own window; pikrim fills that window with the icons
# of the system's themes, on the default background, not the one stored with -save, and
# --deactivate leaves no pikrim running within 2 s.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

# mate_pikrim_entry: the desktop entry cmake installed as
# share/applications/screensavers/pikrim.desktop, in the user's own data home, where
# mate-screensaver finds it as it finds the system's.
mate_pikrim_entry() {
  local folder=.local/share/applications/screensavers
  x11_as_user mkdir -p "$x11_user_home/$folder"
  x11_user_file "$folder/pikrim.desktop" <"$x11_prefix/share/applications/screensavers/pikrim.desktop"
}

# mate-screensaver runs a theme's program only from its known folders, XScreenSaver's hacks'
# among them: it sees this folder there, holding a link to the installed pikrim, whose processes
# x11_user_pikrims then finds by their executable as ever.
mate_hacks=
mate_make_hacks() {
  mate_hacks=$x11_prefix/hacks
  mkdir -p "$mate_hacks"
  ln -s "$(x11_installed_pikrim)" "$mate_hacks/pikrim"
}

# mate_set KEY VALUE: one of org.mate.screensaver's settings, kept by dconf in the user's home for
# the daemon's session to read.
mate_set() {
  x11_as_user dbus-run-session -- gsettings set org.mate.screensaver "$1" "$2" \
    >>"$E2E_OUT/gsettings.log" 2>&1 ||
    e2e_fail "gsettings set $1 $2 failed (see $E2E_OUT/gsettings.log)"
}

# The daemon's session writes its bus address there for mate_command.
mate_bus_file=

# mate_command ARG...: mate-screensaver-command on the daemon's session bus.
mate_command() {
  [[ -s $mate_bus_file ]] &&
    x11_as_user env DBUS_SESSION_BUS_ADDRESS="$(<"$mate_bus_file")" \
      mate-screensaver-command "$@" >>"$E2E_OUT/command.log" 2>&1
}

x11_start_as_user mate-screensaver mate-screensaver-command dbus-run-session gsettings
x11_user_stores_red
mate_pikrim_entry
mate_set mode single
mate_set themes "['screensavers-pikrim']"
mate_set lock-enabled false
mate_set idle-activation-enabled false
mate_make_hacks

mate_bus_file=$x11_user_home/session-bus
x11_start_user_program mate-screensaver.log \
  x11_as_user_over "$mate_hacks" /usr/libexec/xscreensaver \
  dbus-run-session -- sh -c 'echo "$DBUS_SESSION_BUS_ADDRESS" >"$0" && exec "$@"' "$mate_bus_file" \
  mate-screensaver --no-daemon --debug
daemon=$x11_user_pid
pikrim_wait_until 10 mate_command --query ||
  e2e_fail "the daemon did not answer within 10 s (see $E2E_OUT/mate-screensaver.log)"

started=$(pikrim_now_ms)
mate_command --activate || e2e_fail "--activate failed"
pikrim_wait_until 10 x11_user_pikrim_running ||
  e2e_fail "the daemon started no pikrim within 10 s (see $E2E_OUT/mate-screensaver.log)"
x11_wait_grid 60 --activate
x11_grid_shows_the_defaults
filled=$(($(pikrim_now_ms) - started))

mate_command --deactivate || e2e_fail "--deactivate failed"
deactivated=$(pikrim_now_ms)
pikrim_wait_until 2 x11_no_user_pikrim_running ||
  e2e_fail "pikrim still running 2 s after --deactivate: $(x11_user_pikrims)"
gone=$(($(pikrim_now_ms) - deactivated))
pikrim_alive "$daemon" || e2e_fail "the daemon ended"
e2e_pass "a grid of the themes' icons ${filled} ms after --activate; no pikrim ${gone} ms after" \
  "--deactivate"
