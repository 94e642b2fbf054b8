#!/usr/bin/env bash
# The Win32 host on real windows under Wine (host_check.exe): the command line, captions, the
# close paths, event routing, timers, modal showing, GDI drawing into surfaces and the exit codes.
source "$(dirname "$0")/../lib.sh"

exe=$PIKRIM_WIN32_BUILD/host_check.exe
[[ -f $exe ]] || e2e_fail "host_check.exe is not built ($exe)"

e2e_start_wine
pikrim_prefix_install "$e2e_prefix" "$exe"
code=0
(cd "$e2e_prefix/drive_c/Pikrim" && timeout 120 wine 'C:\Pikrim\host_check.exe') \
  >"$E2E_OUT/check.log" 2>&1 </dev/null || code=$?
summary=$(grep -a '^host_check:' "$E2E_OUT/check.log" | tail -n 1 | tr -d '\r' || true)
((code == 0)) || e2e_fail "exit code $code: ${summary:-no summary} (see $E2E_OUT/check.log)"
e2e_pass "$summary"
