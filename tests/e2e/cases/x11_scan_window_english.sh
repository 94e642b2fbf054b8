#!/usr/bin/env bash
# Under LANG=C.UTF-8 pikrim speaks English: its scan window is titled "Pikrim (Scan)" and shows
# the English message, counter caption and button, laid out at 96 and at 192 dpi; the pictures
# are kept for a look (scan-96.png, scan-192.png).
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"
source "$(dirname "$0")/../x11_languages_lib.sh"

export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE
x11_start_xvfb
languages_hold_scan
shots=()
for dpi in 96 192; do
  # 165 characters, typed at ten a second.
  languages_scan_window "$dpi" "Pikrim (Scan)" 18
  shots+=("$languages_shot")
done
[[ ! -s $E2E_OUT/pikrim.log ]] || e2e_fail "pikrim said: $(cat "$E2E_OUT/pikrim.log")"
e2e_pass "\"Pikrim (Scan)\" with its English texts at 96 and 192 dpi (${shots[*]})"
