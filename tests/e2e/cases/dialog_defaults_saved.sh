#!/usr/bin/env bash
# Pikrim.scr /c with no stored settings shows the settings dialog; "設定" without changes stores
# the ten values under HKCU\Software\VB and VBA Program Settings\Pikrim_Pw\Setting, none
# elsewhere, and ends the program.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../dialog_lib.sh"

e2e_start_wine
dialog_open
shot=$(e2e_screenshot dialog_defaults)
# The music indicator Pic_BGM (Pic_B1 at 8,44; the box at 104,212) is blue: ON.
[[ $(e2e_pixel "$shot" $((dialog_x + 8 + 104 + 6)) $((dialog_y + 44 + 212 + 6))) == 0000FF ]] ||
  e2e_fail "the music indicator is not blue (see $shot)"

dialog_click 82 338  # 設定
code=$(e2e_wait_exit 15) || e2e_fail 'still running 15 s after 設定'

expected=(icon_Size ' 32' icon_Fast ' 5' back_color ' 0' icon_color ' 0' color_rdm1 ' 0'
  color_rdm2 ' 0' icon_kankaku ' 3' Pc_Spec ' 30' BGM ' 1' BGM_Rept '0')
for ((i = 0; i < ${#expected[@]}; i += 2)); do
  got=$(e2e_reg_value "$dialog_key" "${expected[i]}")
  [[ $got == "${expected[i + 1]}" ]] ||
    e2e_fail "${expected[i]} is \"$got\", not \"${expected[i + 1]}\""
done
e2e_reg_query "$dialog_key" >"$E2E_OUT/stored.txt"
[[ $(dialog_stored_count) == 10 ]] ||
  e2e_fail "the key holds other values than the ten (see $E2E_OUT/stored.txt)"
e2e_no_reg_key 'HKCU\Software\Pikrim_Pw'
e2e_pass "dialog shown ($shot), 設定 stored the ten values under $dialog_key, exit code $code"
