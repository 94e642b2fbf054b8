#!/usr/bin/env bash
# With /a a list of 254 bytes (no whole record) is deleted, and the program ends without a window.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../startup_lib.sh"

e2e_start_wine
list=$(startup_list_of 254)
e2e_start_scr /a
startup_quiet_end 10
[[ ! -e $list ]] || e2e_fail "the 254-byte list is still there"

e2e_pass "list deleted, ended after $startup_took ms (exit code $startup_code), no window"
