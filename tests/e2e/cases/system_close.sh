#!/usr/bin/env bash
# The system closing the running display: WM_CLOSE ends it; WM_QUERYENDSESSION is answered yes and
# leaves it running until WM_ENDSESSION of an ending session ends it; WM_ENDSESSION of a session
# that goes on leaves it running, and a movement still ends it; Wine ending its session (wineboot
# --end-session, which sends both to every window) ends it. Every end within 3 s, exit code 0, no
# crash dialog, the stored settings untouched.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../display_lib.sh"

display_system_case

display_start /s
sleep 1
display_message WM_CLOSE >/dev/null
display_ends_cleanly 3 "WM_CLOSE" "$settings"

display_start /s
sleep 1
answer=$(display_message --send WM_QUERYENDSESSION)
[[ $answer == 1 ]] || e2e_fail "WM_QUERYENDSESSION answered \"$answer\", not 1"
display_keeps_running 1 "WM_QUERYENDSESSION"
display_message WM_ENDSESSION 1 >/dev/null
display_ends_cleanly 3 "WM_ENDSESSION of an ending session" "$settings"

display_start /s
sleep 1
display_message WM_ENDSESSION 0 >/dev/null
display_keeps_running 1 "WM_ENDSESSION of a session that goes on"
display_move_ends "$settings" "after WM_ENDSESSION of a session that goes on"

display_start /s
sleep 1
timeout 20 wineboot --end-session >>"$E2E_OUT/wineboot.log" 2>&1 || e2e_fail "wineboot --end-session failed"
display_ends_cleanly 3 "wineboot --end-session" "$settings"

e2e_pass "WM_CLOSE and an ending session (posted, or Wine's own) end the display cleanly; a query or a session that goes on do not"
