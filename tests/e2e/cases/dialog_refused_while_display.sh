#!/usr/bin/env bash
# Pikrim.scr /c while a /s display of another start runs ends at once and opens no dialog.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../display_lib.sh"

e2e_start_wine
display_icon_list
display_start /s
display_program=$e2e_program_pid

e2e_start_scr /c
code=$(e2e_wait_exit 10) || e2e_fail "/c still running 10 s after it started beside the display"
! e2e_find_window 'ピクリム(設定)' >/dev/null || e2e_fail "the settings dialog opened"
pikrim_alive "$display_program" || e2e_fail "the display ended meanwhile"
pikrim_end_process "$display_program"
e2e_pass "/c beside a running display ended at once (exit code $code)"
