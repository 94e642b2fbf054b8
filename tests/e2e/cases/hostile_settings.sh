#!/usr/bin/env bash
# Stored settings at and beyond their limits, and texts that are no numbers: for each value the
# display opens, a movement in both directions ends it within 3 s with a normal exit, nothing
# crashes and the stored settings are left exactly as they were. An icon size that leaves no cell
# leaves only the black strip, which is watched like the grid: a movement ends that display too.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../display_lib.sh"

key=$e2e_settings_key

# hostile_value NAME TEXT: one run of the display with NAME stored as TEXT. An icon size of -5
# makes 786,000 one-pixel cells, whose shuffle before the first frame takes the program seconds
# under Wine; input is read once it is done, so that display gets longer to come up.
hostile_value() {
  local before settle=1
  [[ $1 == icon_Size && $2 == -5 ]] && settle=6
  display_setting "$1" "$2"
  before=$(e2e_reg_query "$key")
  display_start /s
  sleep "$settle"
  display_move_ends "$before" "with $1 \"$2\""
}

e2e_start_wine
display_icon_list
while read -r name values; do
  eval "set -- $values"
  for text in "$@"; do
    hostile_value "$name" "$text"
  done
  timeout 30 wine reg delete "$key" /v "$name" /f >/dev/null 2>&1
done <<'VALUES'
icon_Size " 0" "-5" " 1" " 200" "abc" " 5000"
icon_kankaku "-3" " 100" ""
icon_Fast " 0" "-1" " 11" " 32767" " "
pc_spec "-1" " 32767" "1e3"
back_color "-1" " 99999999999" "0x10"
BGM " 2"
BGM_Rept "-1" " 99999"
VALUES
e2e_pass "every extreme or malformed setting shows a display that ends on input, settings untouched"
