#!/usr/bin/env bash
# Under LANG=ja_JP.UTF-8 pikrim speaks the system's Japanese: its scan window is titled
# "ピクリム(Scan)" and shows the Japanese message, counter caption and ｷｬﾝｾﾙ, laid out at 96 and at
# 192 dpi; the pictures are kept for a look (scan-96.png, scan-192.png).
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"
source "$(dirname "$0")/../x11_languages_lib.sh"
source "$e2e_root/../../scripts/setup.sh"

pikrim_generate_locales || e2e_fail "the locale ja_JP.UTF-8 could not be generated"
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
unset LANGUAGE
[[ $(x11_title "Pikrim (Scan)") == "ピクリム(Scan)" ]] ||
  e2e_fail "the build's catalogue gives \"$(x11_title "Pikrim (Scan)")\" for the scan window"
x11_start_xvfb
languages_hold_scan
shots=()
for dpi in 96 192; do
  # 100 characters, typed at ten a second.
  languages_scan_window "$dpi" "ピクリム(Scan)" 11
  shots+=("$languages_shot")
done
[[ ! -s $E2E_OUT/pikrim.log ]] || e2e_fail "pikrim said: $(cat "$E2E_OUT/pikrim.log")"
e2e_pass "\"ピクリム(Scan)\" with its Japanese texts at 96 and 192 dpi (${shots[*]})"
