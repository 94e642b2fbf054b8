#!/usr/bin/env bash
# With an empty command line a movement does not end the display and a click does; with music off
# (BGM 0) a key does nothing; with music on (BGM 1) a letter key ends it.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../display_lib.sh"

e2e_start_wine
display_icon_list
display_setting BGM ' 0'

display_start
e2e_mouse_move 100 100
e2e_mouse_move 700 500
e2e_mouse_move 40 600
display_keeps_running 2 "movements with an empty command line"
e2e_click 1
display_ends_within 3 "a click"

display_start /s
e2e_keys "$display_id" a Escape space
display_keeps_running 2 "keys with BGM 0"
e2e_click 1
display_ends_within 3 "a click"

display_setting BGM ' 1'
display_start /s
e2e_keys "$display_id" Right Left
display_keeps_running 2 "the arrow keys with BGM 1"
e2e_keys "$display_id" a
display_ends_within 3 "a letter key with BGM 1"
e2e_pass "movement ignored without a switch, a click ends; keys only with music on, arrows excepted"
