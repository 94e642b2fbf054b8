#!/usr/bin/env bash
# pikrim -fullscreen under sway ends with status 0 when the outputs change while it draws, as the
# Windows program does on a display change: the output's scale set to 2, its mode changed to
# 800 x 600, an output added (swaymsg create_output). sway 1.7 cannot take a headless output
# away: disabling one fails to commit, and it stays.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"
source "$(dirname "$0")/../wayland_lib.sh"

# change WHAT COMMAND...: pikrim shown, then the command changes the outputs; it ends within 3 s.
timings=()
change() {
  local what=$1 changed
  shift
  wayland_start_pikrim -fullscreen -pause 10
  wayland_wait_display 20
  x11_keeps_running 1 "it was shown, with no change yet"
  "$@"
  changed=$(pikrim_now_ms)
  x11_ends_within 3 "$what"
  timings+=("$what: gone $(($(pikrim_now_ms) - changed)) ms after")
}

added() {
  wayland_swaymsg create_output >>"$E2E_OUT/swaymsg.log" || e2e_fail "swaymsg create_output failed"
  pikrim_wait_until 5 wayland_outputs_count 2 ||
    e2e_fail "no second output: $(wayland_outputs | tr '\n' ';')"
}

wayland_outputs_count() {
  (($(wayland_outputs | wc -l) == $1))
}

wayland_start_sway 1024x768
wayland_move 4 300
change "the scale set to 2" wayland_output_set HEADLESS-1 scale 2
wayland_output_set HEADLESS-1 scale 1
change "the mode set to 800x600" wayland_output_set HEADLESS-1 mode 800x600
wayland_output_set HEADLESS-1 mode 1024x768
change "an output added" added
e2e_pass "$(IFS=';' && echo "${timings[*]}")"
