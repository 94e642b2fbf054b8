#!/usr/bin/env bash
# A screen of 16384 x 16384: the display's four 32-bit surfaces of that size (1 GiB each) do not
# fit a 32-bit process. Pikrim.scr /s ends on its own within 20 s with exit code 0, without a crash
# dialog, and leaves the stored settings untouched; so it does with cells of one pixel, whose
# per-cell arrays do not fit either.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../display_lib.sh"

PIKRIM_XVFB_SCREEN=16384x16384x24 e2e_start_wine
display_icon_list

# too_large_run WHAT: starts the display and waits for its clean end.
too_large_run() {
  local settings
  settings=$(e2e_reg_query "$e2e_settings_key")
  e2e_start_scr /s
  display_ends_cleanly 20 "the start with $1" "$settings"
}

display_setting icon_Size ' 32'
too_large_run "icons of 32"
display_setting icon_Size ' 1'
display_setting icon_kankaku ' 0'
too_large_run "cells of 1 pixel"
e2e_pass "on a 16384 x 16384 screen the program ends on its own, cleanly, with the settings untouched"
