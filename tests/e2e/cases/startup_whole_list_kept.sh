#!/usr/bin/env bash
# With /a a list of 255 bytes (one record) is kept unchanged, and the program ends without a window.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../startup_lib.sh"

e2e_start_wine
list=$(startup_list_of 255)
before=$(md5sum <"$list")
e2e_start_scr /a
startup_quiet_end 10
[[ -f $list ]] || e2e_fail "the 255-byte list was deleted"
[[ $(md5sum <"$list") == "$before" ]] || e2e_fail "the list was changed"

e2e_pass "list kept unchanged, ended after $startup_took ms (exit code $startup_code), no window"
