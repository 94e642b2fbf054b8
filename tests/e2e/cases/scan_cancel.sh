#!/usr/bin/env bash
# Pressing ｷｬﾝｾﾙ during a scan ends the program and leaves no list (nor its temporary file);
# closing the scan window with Alt+F4 during a scan does the same.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../scan_lib.sh"

e2e_start_wine
scan_make_fixture 200000
e2e_map_drive d: "$scan_fixture"

e2e_start_scr /s
scan_wait_window 20
sleep 1
e2e_scr_running || e2e_fail "the scan ended within 1 s"
read -r x y < <(scan_client_point 390 118)  # the middle of cmd_can
e2e_mouse_move "$x" "$y"
e2e_click 1
pressed=$(pikrim_now_ms)
code=$(e2e_wait_exit 5) || e2e_fail "still running 5 s after ｷｬﾝｾﾙ"
took=$(($(pikrim_now_ms) - pressed))
((code == 0)) || e2e_fail "exit code $code after ｷｬﾝｾﾙ"
scan_no_list_left

e2e_start_scr /s
scan_wait_window 20
sleep 1
e2e_scr_running || e2e_fail "the second scan ended within 1 s"
e2e_keys "$scan_id" alt+F4
e2e_wait_exit 5 >/dev/null || e2e_fail "still running 5 s after Alt+F4"
scan_no_list_left

e2e_pass "ｷｬﾝｾﾙ ended the program after $took ms, Alt+F4 too; no list left either time"
