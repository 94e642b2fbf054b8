#!/usr/bin/env bash
# pikrim under KWin at an output scale of 1.5, through fractional-scale-v1 and the viewporter:
# KWin's nested backend shows its one output (1280 x 720 logical, 1920 x 1080 device pixels) as a
# window of a private Xvfb, whose screenshot is the output's pixels. The grid is laid out at
# 144 dpi, as the Windows program's at 150 %: icons of 48 and a spacing of 4 in device pixels,
# every icon at rest whole in its cell. KWin's binary carries a file capability that a container
# may refuse, so a copy without it runs, as the user. The pointer moved over KWin's window ends
# the display. Then `pikrim -when-idle 1`, told of idleness by KWin's ext-idle-notify-v1, shows
# the display by itself, a key ends it, and it shows again after another idle second.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

command -v kwin_wayland >/dev/null || e2e_fail "kwin_wayland is not installed (scripts/setup.sh)"
PIKRIM_XVFB_SCREEN=1920x1080x24 x11_start_as_user
kwin=$x11_prefix/kwin_wayland
cp /usr/bin/kwin_wayland "$kwin"
runtime=$x11_prefix/runtime
mkdir -m 700 "$runtime"
chown "$x11_user:" "$runtime"

# kwin_as_user COMMAND...: x11_as_user with the compositor's runtime folder and socket.
kwin_as_user() {
  x11_as_user env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=pikrim-kwin "$@"
}

x11_start_user_program kwin.log kwin_as_user env QT_QPA_PLATFORM=offscreen KWIN_COMPOSE=Q \
  "$kwin" --x11-display "$DISPLAY" --width 1280 --height 720 --scale 1.5 --socket pikrim-kwin
pikrim_wait_until 20 test -S "$runtime/pikrim-kwin" ||
  e2e_fail "KWin made no socket within 20 s (see $E2E_OUT/kwin.log)"
# Ended by its own id, which the runner's is not.
x11_user_pids+=($(pgrep -u "$x11_user" -f -- "$kwin --x11-display"))
kwin_as_user wayland-info >"$E2E_OUT/wayland-info.txt" 2>&1
grep -q wp_fractional_scale_manager_v1 "$E2E_OUT/wayland-info.txt" ||
  e2e_fail "KWin offers no fractional-scale-v1 (see $E2E_OUT/wayland-info.txt)"

# The icons of a small theme of the user's, drawn at 48 from their 48 x 48 files; the system's
# data folder is left out but for its MIME database, which gdk-pixbuf needs.
system=$x11_prefix/system
mkdir -p "$system"
ln -s /usr/share/mime "$system/mime"
icons=$x11_user_home/.local/share/icons/hicolor/48x48/apps
mkdir -p "$icons"
for colour in red lime yellow; do
  convert -size 48x48 "xc:$colour" "$icons/$colour.png"
done
chown -R "$x11_user:" "$x11_user_home/.local"

grid_checked() {
  python3 "$e2e_root/grid_cells.py" "$1" 48 4 0000ff 8 >"$E2E_OUT/grid.txt"
  local verdict=$?
  ((verdict == 1)) && e2e_fail "$(<"$E2E_OUT/grid.txt") ($1)"
  ((verdict == 0))
}

x11_start_user_program pikrim.log kwin_as_user env XDG_DATA_DIRS="$system" \
  "$(x11_installed_pikrim)" -fullscreen \
  -background '#0000ff' -pause 0
shot=$(x11_wait_screen 40 grid_checked) || e2e_fail "no grid of 48-pixel icons within 40 s: $(<"$E2E_OUT/grid.txt")"
mv "$shot" "$E2E_OUT/grid.png"
layout=$(<"$E2E_OUT/grid.txt")
x11_pointer_ends_user_pikrim

# kwin_key KEY: the key pressed in KWin's window, which passes it to its seat.
kwin_key() {
  local id
  id=$(xwininfo -root -tree | awk '/Wayland Compositor/ { print $1; exit }')
  [[ -n $id ]] || e2e_fail "KWin's window is not on the X screen"
  timeout 5 xdotool windowfocus --sync "$id"
  timeout 5 xdotool key "$1"
}

# only_the_watcher_left: no display of the -when-idle pikrim shows, only the pikrim that waits.
only_the_watcher_left() {
  (($(x11_user_pikrims | wc -l) <= 1))
}

x11_start_user_program idle.log kwin_as_user env XDG_DATA_DIRS="$system" \
  "$(x11_installed_pikrim)" -when-idle 1 -background '#0000ff' -pause 0
watcher=$x11_user_pid
for round in first second; do
  shot=$(x11_wait_screen 20 grid_checked) ||
    e2e_fail "-when-idle 1 showed no grid the $round time within 20 s (see $E2E_OUT/idle.log)"
  mv "$shot" "$E2E_OUT/idle-$round.png"
  kwin_key a
  pikrim_wait_until 3 only_the_watcher_left ||
    e2e_fail "the $round display still shows 3 s after a key: $(x11_user_pikrims)"
  pikrim_alive "$watcher" || e2e_fail "pikrim -when-idle ended with its display (see $E2E_OUT/idle.log)"
done
e2e_pass "at scale 1.5: $layout; ended by the pointer; -when-idle showed the display twice and" \
  "a key ended each"
