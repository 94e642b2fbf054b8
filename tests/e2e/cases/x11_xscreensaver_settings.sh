#!/usr/bin/env bash
# xscreensaver-settings, run as the ordinary user beside the daemon with the installed pikrim.xml
# in view, lists Pikrim as the chosen saver, runs the display in its preview and opens Pikrim's
# settings dialog from the description.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

# The main window's caption names the chosen saver; the dialog of its settings has the same one.
caption="XScreenSaver: Pikrim Settings"
preview_window="XScreenSaver Settings Preview"

two_shown() {
  (($(e2e_find_window "$caption" --onlyvisible | wc -l) >= 2))
}

# The preview shows the themes' icons on the black background.
preview_drawn() {
  (($(e2e_area_colour_count "$1" "$preview_area") > 50))
}

x11_start_as_user
x11_xscreensaver_names_pikrim
x11_start_xscreensaver
x11_start_user_program settings.log x11_as_user_with_config xscreensaver-settings
main=$(e2e_wait_window "$caption" 20) || e2e_fail "no window \"$caption\" within 20 s"
preview=$(e2e_wait_window "$preview_window" 10) || e2e_fail "no preview in the settings window"
info=$(timeout 5 xwininfo -id "$preview")
x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
width=$(sed -n 's/^ *Width: *//p' <<<"$info")
height=$(sed -n 's/^ *Height: *//p' <<<"$info")
preview_area=${width}x${height}+$x+$y
shot=$(x11_wait_screen 60 preview_drawn) || e2e_fail "the preview showed no icons within 60 s"
cp "$shot" "$E2E_OUT/settings.png"
[[ -n $(x11_user_pikrims) ]] || e2e_fail "no pikrim runs the preview"

# The settings button sits under the preview's right half; without a window manager the dialog
# opens beside the main window, off the screen, and is moved onto it for the screenshot.
e2e_mouse_move $((x + width * 3 / 4)) $((y + height + 130))
e2e_click
pikrim_wait_until 10 two_shown || e2e_fail "no second window \"$caption\" within 10 s"
dialog=$(e2e_find_window "$caption" --onlyvisible | grep -vx "$main" | head -n 1)
timeout 5 xdotool windowmove "$dialog" 300 50
sleep 1
e2e_screenshot dialog >/dev/null
e2e_pass "Pikrim chosen in the list, its preview drawn (${preview_area}), its dialog opened"
