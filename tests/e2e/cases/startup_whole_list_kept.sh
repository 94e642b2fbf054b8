#!/usr/bin/env bash
# With /a a list of 255 bytes (one record) is kept, and the program ends without a window.
source "$(dirname "$0")/../lib.sh"

e2e_start_wine
list=$e2e_prefix/drive_c/ピクリム.pth
printf '%-255s' 'C:\windows\system32\shell32.dll' >"$list"
before=$(md5sum <"$list")

started=$(pikrim_now_ms)
e2e_start_scr /a
while e2e_scr_running; do
  ! e2e_find_window 'ピクリム(Main)' >/dev/null || e2e_fail "the display opened"
  ! e2e_find_window 'ピクリム(Scan)' >/dev/null || e2e_fail "the scan window opened"
  (($(pikrim_now_ms) - started < 10000)) || e2e_fail "still running after 10 s"
  sleep 0.1
done
code=$(e2e_wait_exit 1) || e2e_fail "could not collect the exit code"
[[ -f $list ]] || e2e_fail "the 255-byte list was deleted"
[[ $(md5sum <"$list") == "$before" ]] || e2e_fail "the list was changed"

e2e_pass "list kept unchanged, ended after $(($(pikrim_now_ms) - started)) ms (exit code $code)"
