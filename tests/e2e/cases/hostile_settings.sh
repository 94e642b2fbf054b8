#!/usr/bin/env bash
# Stored settings at and beyond their limits, and texts that are no numbers: for each value the
# display opens, a movement in both directions ends it within 3 s with a normal exit, nothing
# crashes and the stored settings are left exactly as they were. An icon size that leaves no cell
# leaves only the black strip, where movement is not watched: a click ends that display.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../display_lib.sh"

key='HKCU\Software\Pikrim_Pw\Setting'

# hostile_value NAME TEXT move|click: one run of the display with NAME stored as TEXT.
hostile_value() {
  local before after code what="$1 \"$2\""
  display_setting "$1" "$2"
  before=$(e2e_reg_query "$key")
  display_start /s
  sleep 1
  if [[ $3 == click ]]; then
    e2e_click 1
  else
    e2e_mouse_move 100 100
    e2e_mouse_move 600 400
  fi
  code=$(e2e_wait_exit 3) || e2e_fail "still running 3 s after a $3 with $what"
  [[ $code == 0 ]] || e2e_fail "exit code $code with $what"
  [[ -z $(e2e_find_window 'Program Error') ]] || e2e_fail "a crash dialog with $what"
  after=$(e2e_reg_query "$key")
  [[ $before == "$after" ]] || e2e_fail "the stored settings changed with $what"
}

e2e_start_wine
display_icon_list
while read -r name ending values; do
  eval "set -- $values"
  for text in "$@"; do
    hostile_value "$name" "$text" "$ending"
  done
  timeout 30 wine reg delete "$key" /v "$name" /f >/dev/null 2>&1
done <<'VALUES'
icon_Size move " 0" "-5" " 1" " 200" "abc"
icon_Size click " 5000"
icon_kankaku move "-3" " 100" ""
icon_Fast move " 0" "-1" " 11" " 32767" " "
pc_spec move "-1" " 32767" "1e3"
back_color move "-1" " 99999999999" "0x10"
BGM move " 2"
BGM_Rept move "-1" " 99999"
VALUES
e2e_pass "every extreme or malformed setting shows a display that ends on input, settings untouched"
