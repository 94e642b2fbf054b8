#!/usr/bin/env bash
# The table of blit cases gives the same pixels on our raster as on Wine's GDI.
source "$(dirname "$0")/../lib.sh"

exe=$PIKRIM_WIN32_BUILD/blit_crosscheck.exe
if [[ ! -f $exe ]]; then
  [[ -f $e2e_root/../win32/blit_crosscheck.cpp ]] || e2e_skip "no cross-check program yet"
  e2e_fail "blit_crosscheck.exe is not built ($exe)"
fi

e2e_start_wine
pikrim_prefix_install "$e2e_prefix" "$exe"
code=0
(cd "$e2e_prefix/drive_c/Pikrim" && timeout 120 wine 'C:\Pikrim\blit_crosscheck.exe') \
  >"$E2E_OUT/crosscheck.log" 2>&1 </dev/null || code=$?
summary=$(grep -a '^crosscheck:' "$E2E_OUT/crosscheck.log" | tail -n 1 | tr -d '\r' || true)

((code == 0)) || e2e_fail "exit code $code: ${summary:-no summary} (see $E2E_OUT/crosscheck.log)"
e2e_pass "${summary:-exit code 0}"
