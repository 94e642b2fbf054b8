#!/usr/bin/env bash
# With /a a list of 254 bytes (no whole record) is deleted, and the program ends without a window.
source "$(dirname "$0")/../lib.sh"

e2e_start_wine
list=$e2e_prefix/drive_c/ピクリム.pth
head -c 254 /dev/zero | tr '\0' ' ' >"$list"

started=$(pikrim_now_ms)
e2e_start_scr /a
while e2e_scr_running; do
  ! e2e_find_window 'ピクリム(Main)' >/dev/null || e2e_fail "the display opened"
  ! e2e_find_window 'ピクリム(Scan)' >/dev/null || e2e_fail "the scan window opened"
  (($(pikrim_now_ms) - started < 10000)) || e2e_fail "still running after 10 s"
  sleep 0.1
done
code=$(e2e_wait_exit 1) || e2e_fail "could not collect the exit code"
[[ ! -e $list ]] || e2e_fail "the 254-byte list is still there"

e2e_pass "list deleted, ended after $(($(pikrim_now_ms) - started)) ms (exit code $code), no window"
