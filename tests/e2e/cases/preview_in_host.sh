#!/usr/bin/env bash
# Pikrim.scr /p HWND with a host window of 152 x 112 puts a child window of the host's size into
# it and lives on; when the host is destroyed the program ends within 3 seconds.
source "$(dirname "$0")/../lib.sh"

exe=$PIKRIM_WIN32_BUILD/preview_host.exe
[[ -f $exe ]] || e2e_fail "preview_host.exe is not built ($exe)"

e2e_start_wine
pikrim_prefix_install "$e2e_prefix" "$exe"
host_log=$E2E_OUT/preview_host.log
(cd "$e2e_prefix/drive_c/Pikrim" && exec wine 'C:\Pikrim\preview_host.exe' 6) \
  >"$host_log" 2>&1 </dev/null &
host_pid=$!
pikrim_wait_until 20 grep -q '^hwnd=' "$host_log" || e2e_fail "the host window printed no handle"
hwnd=$(sed -n 's/^hwnd=\([0-9]*\).*/\1/p' "$host_log" | head -n 1)

e2e_start_scr /p "$hwnd"
sleep 2
e2e_scr_running || e2e_fail "the preview ended while its host window was open"
pikrim_wait_until 20 grep -q '^child=' "$host_log" || e2e_fail "the host reported no child"
report=$(grep '^child=' "$host_log" | tr -d '\r')
[[ $report == 'child=1 size=152x112' ]] || e2e_fail "host reported \"$report\""

started=$(pikrim_now_ms)
e2e_wait_exit 3 >/dev/null || e2e_fail "Pikrim.scr still running 3 s after its host was destroyed"
took=$(($(pikrim_now_ms) - started))
pikrim_end_process "$host_pid" 2>/dev/null || true
e2e_pass "preview child of 152x112 in host $hwnd; ended ${took} ms after the host went"
