#!/usr/bin/env bash
# pikrim run by an ordinary user whose XDG places hold a missing data folder (XDG_DATA_HOME and
# one of XDG_DATA_DIRS), one it may not read (chmod 000) and one whose icon theme it may not
# read, beside readable ones, and a theme in ~/.icons: the scan finishes and lists exactly the
# readable icons, those of ~/.icons first and none of the symbolic ones (-symbolic, -symbolic-rtl,
# -symbolic-ltr, with or without .symbolic), the display shows them, and SIGTERM ends it, by that
# signal.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

# icon FOLDER COLOUR: a 32 x 32 PNG of the colour in the folder.
icon() {
  mkdir -p "$1"
  convert -size 32x32 "xc:$2" "$1/$2.png" || e2e_fail "could not make the icon $2"
}

grid_with_icons() {
  (($(e2e_area_colour_count "$1" 988x760+18+4) > 2))
}

x11_start_as_user
home=$x11_user_home
icon "$home/closed/icons/hicolor/32x32/apps" yellow
icon "$home/partly/icons/locked/32x32/apps" blue
icon "$home/partly/icons/hicolor/32x32/apps" red
icon "$home/system/icons/hicolor/32x32/apps" lime
icon "$home/system/pixmaps" magenta
icon "$home/.icons/mine/32x32/apps" cyan
for symbolic in go-next-symbolic-rtl.symbolic go-next-symbolic-ltr edit-symbolic edit-symbolic.symbolic; do
  cp "$home/system/icons/hicolor/32x32/apps/lime.png" "$home/system/icons/hicolor/32x32/apps/$symbolic.png"
done
chown -R "$x11_user" "$home/.icons"
ln -s /usr/share/mime "$home/system/mime"
chmod 000 "$home/closed" "$home/partly/icons/locked"

timeout 5 xdotool mousemove 0 0
x11_start_user_program pikrim.log x11_as_user env XDG_DATA_HOME="$home/missing-home" \
  XDG_DATA_DIRS="$home/missing:$home/closed:$home/partly:$home/system" "$(x11_installed_pikrim)" -fullscreen
x11_wait_display 20
first=$(head -c 255 "$home/.cache/pikrim/ピクリム.pth" | sed 's/ *$//')
[[ $first == "$home/.icons/mine/32x32/apps/cyan.png" ]] || e2e_fail "the list begins with $first"
listed=$(tr -s ' ' '\n' <"$home/.cache/pikrim/ピクリム.pth" | sed 's|.*/||' | sort | xargs)
[[ $listed == "cyan.png lime.png magenta.png red.png" ]] || e2e_fail "the list holds: $listed"
x11_wait_screen 10 grid_with_icons >/dev/null || e2e_fail "no icons shown within 10 s"
# The started shell's status is pikrim's, which SIGTERM reaches at its own id.
running=$(x11_user_pikrims)
[[ -n $running ]] || e2e_fail "pikrim is not running"
kill -TERM $running
x11_pid=$x11_user_pid
x11_wait_exit 2 || e2e_fail "still running 2 s after SIGTERM"
((x11_status == 143)) || e2e_fail "ended with status $x11_status after SIGTERM, not by it"
# The shell that started pikrim says "Terminated" into the same log when the signal ends it.
bad=$(grep -v -e '^pikrim: .' -e '^Terminated$' "$E2E_OUT/pikrim.log" | head -n 3 || true)
[[ -z $bad ]] || e2e_fail "lines that are no message of pikrim's: $bad"
e2e_pass "listed $listed (~/.icons first, no symbolic icon) past the missing and unreadable" \
  "folders; shown; ended by SIGTERM"
