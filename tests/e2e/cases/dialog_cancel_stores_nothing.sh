#!/usr/bin/env bash
# Moving the size thumb and pressing "ｷｬﾝｾﾙ" ends the program and writes nothing.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../dialog_lib.sh"

e2e_start_wine
dialog_open
# HS_Size lies at 104,8 in Pic_B1 (8,44), 109 x 17: its right arrow moves the thumb a step.
bar="109x17+$((dialog_x + 8 + 104))+$((dialog_y + 44 + 8))"
before=$(e2e_screenshot dialog_before)
dialog_click $((8 + 104 + 109 - 6)) $((44 + 8 + 8))
sleep 0.5
shot=$(e2e_screenshot dialog_changed)
convert "$before" -crop "$bar" +repage "$E2E_OUT/bar_before.png"
convert "$shot" -crop "$bar" +repage "$E2E_OUT/bar_after.png"
moved=$(compare -metric AE "$E2E_OUT/bar_before.png" "$E2E_OUT/bar_after.png" null: 2>&1 || true)
[[ $moved =~ ^[0-9]+$ ]] && ((moved > 0)) || e2e_fail "the size thumb did not move (see $shot)"
dialog_click 236 338  # ｷｬﾝｾﾙ
e2e_wait_exit 15 >/dev/null || e2e_fail 'still running 15 s after ｷｬﾝｾﾙ'
count=$(dialog_stored_count)
((count == 0)) || e2e_fail "ｷｬﾝｾﾙ stored $count values"

e2e_pass "ｷｬﾝｾﾙ after moving the size thumb ($moved pixels changed, $shot) stored nothing"
