#!/usr/bin/env bash
# The screen's mode changing under the running display ends it, like a user's input: WM_DISPLAYCHANGE
# posted with a new resolution; the system's own after the mode in the registry is set again
# (Xvfb offers its one resolution only); and a real change from 1024x768 to 800x600 inside a Wine
# virtual desktop, which offers the usual resolutions. Every end within 3 s with exit code 0 and
# the stored settings untouched, without a crash dialog where X can see one.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../display_lib.sh"

display_system_case

display_start /s
sleep 1
display_message WM_DISPLAYCHANGE 32 $(((600 << 16) | 800)) >/dev/null
display_ends_cleanly 3 "WM_DISPLAYCHANGE to 800x600" "$settings"

display_start /s
sleep 1
display_message --display-mode >/dev/null
display_ends_cleanly 3 "the system's WM_DISPLAYCHANGE" "$settings"

# The virtual desktop comes with the prefix's next start.
timeout 30 wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f \
  >/dev/null 2>&1 || e2e_fail "could not set up a virtual desktop"
timeout 30 wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1 ||
  e2e_fail "could not set up a virtual desktop"
pikrim_prefix_stop "$e2e_prefix"
e2e_start_scr /s
pikrim_wait_until 20 display_window_up || e2e_fail "no display within 20 s in the virtual desktop"
sleep 1
e2e_screenshot desktop_1024x768 >/dev/null
mode=$(display_message --display-mode 800 600)
[[ $mode == "0 800x600" ]] || e2e_fail "the virtual desktop did not change to 800x600 ($mode)"
display_ends_cleanly 3 "the change to 800x600" "$settings"

e2e_pass "a posted WM_DISPLAYCHANGE, the system's own and a real change to 800x600 each end the display cleanly"
