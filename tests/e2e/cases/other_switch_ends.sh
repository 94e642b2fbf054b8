#!/usr/bin/env bash
# A switch other than /s, /c and /p (here /a) ends the program without opening a window.
source "$(dirname "$0")/../lib.sh"

no_program_window() {
  ! e2e_find_window 'ピクリム(Main)' >/dev/null && ! e2e_find_window 'ピクリム(Scan)' >/dev/null
}

e2e_start_wine
started=$(pikrim_now_ms)
e2e_start_scr /a

while e2e_scr_running; do
  no_program_window || e2e_fail "a window opened"
  (($(pikrim_now_ms) - started < 10000)) || e2e_fail "still running after 10 s"
  sleep 0.1
done
took=$(($(pikrim_now_ms) - started))
code=$(e2e_wait_exit 1) || e2e_fail "could not collect the exit code"

e2e_pass "ended after ${took} ms (exit code $code), no window"
