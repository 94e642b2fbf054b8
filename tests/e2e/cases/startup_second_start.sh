#!/usr/bin/env bash
# While a window captioned "ピクリム(設定)" is open (here another program's), Pikrim.scr /s ends at
# once and opens nothing, though with a usable list it would open the display.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../startup_lib.sh"

exe=$PIKRIM_WIN32_BUILD/caption_window.exe
[[ -f $exe ]] || e2e_fail "caption_window.exe is not built ($exe)"

e2e_start_wine
pikrim_prefix_install "$e2e_prefix" "$exe"
startup_list_of 255 >/dev/null

(cd "$e2e_prefix/drive_c/Pikrim" && exec wine 'C:\Pikrim\caption_window.exe' 'ピクリム(設定)') \
  >>"$E2E_OUT/caption_window.log" 2>&1 </dev/null &
blocker_pid=$!
e2e_wait_window 'ピクリム(設定)' 20 >/dev/null || e2e_fail 'no window "ピクリム(設定)" within 20 s'

e2e_start_scr /s
startup_quiet_end 10
pikrim_alive "$blocker_pid" || e2e_fail "the captioned window's program ended meanwhile"
pikrim_end_process "$blocker_pid"

# The control: with the captioned window gone, the same start opens the display.
e2e_start_scr /s
e2e_wait_window 'ピクリム(Main)' 20 >/dev/null ||
  e2e_fail 'without the captioned window no display opened either'

e2e_pass "ended after $startup_took ms (exit code $startup_code), nothing opened; the display opens once it is gone"
