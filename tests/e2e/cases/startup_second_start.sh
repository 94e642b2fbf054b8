#!/usr/bin/env bash
# While a window captioned "ピクリム(設定)" is open (here another program's), Pikrim.scr /s ends at
# once and opens nothing, even with a usable list.
source "$(dirname "$0")/../lib.sh"

exe=$PIKRIM_WIN32_BUILD/caption_window.exe
[[ -f $exe ]] || e2e_fail "caption_window.exe is not built ($exe)"

e2e_start_wine
pikrim_prefix_install "$e2e_prefix" "$exe"
printf '%-255s' 'C:\windows\system32\shell32.dll' >"$e2e_prefix/drive_c/ピクリム.pth"

(cd "$e2e_prefix/drive_c/Pikrim" && exec wine 'C:\Pikrim\caption_window.exe' 'ピクリム(設定)') \
  >>"$E2E_OUT/caption_window.log" 2>&1 </dev/null &
blocker_pid=$!
e2e_wait_window 'ピクリム(設定)' 20 >/dev/null || e2e_fail 'no window "ピクリム(設定)" within 20 s'

started=$(pikrim_now_ms)
e2e_start_scr /s
while e2e_scr_running; do
  ! e2e_find_window 'ピクリム(Main)' >/dev/null || e2e_fail "the display opened"
  ! e2e_find_window 'ピクリム(Scan)' >/dev/null || e2e_fail "the scan window opened"
  (($(pikrim_now_ms) - started < 10000)) || e2e_fail "still running after 10 s"
  sleep 0.1
done
took=$(($(pikrim_now_ms) - started))
code=$(e2e_wait_exit 1) || e2e_fail "could not collect the exit code"
pikrim_alive "$blocker_pid" || e2e_fail "the captioned window's program ended meanwhile"
pikrim_end_process "$blocker_pid"

e2e_pass "ended after ${took} ms (exit code $code), nothing opened"
