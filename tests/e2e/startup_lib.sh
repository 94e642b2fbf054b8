# Helpers of the start-up cases, on top of lib.sh.

startup_took=
startup_code=

# startup_quiet_end SECONDS: waits for the started Pikrim.scr to end while neither the display nor
# the scan window shows up; fails on such a window or on the deadline. Leaves how long it ran, in
# ms, in startup_took and its exit code in startup_code.
startup_quiet_end() {
  local started
  started=$(pikrim_now_ms)
  while e2e_scr_running; do
    ! e2e_find_window 'ピクリム(Main)' >/dev/null || e2e_fail "the display opened"
    ! e2e_find_window 'ピクリム(Scan)' >/dev/null || e2e_fail "the scan window opened"
    (($(pikrim_now_ms) - started < $1 * 1000)) || e2e_fail "still running after $1 s"
    sleep 0.1
  done
  startup_took=$(($(pikrim_now_ms) - started))
  startup_code=0
  wait "$e2e_scr_pid" || startup_code=$?
  e2e_scr_pid=
}

# startup_list_of BYTES: makes the icon list at the root of drive C: BYTES long, of blank-padded
# records, and prints its path.
startup_list_of() {
  local list=$e2e_prefix/drive_c/ピクリム.pth
  printf '%-255s' 'C:\windows\system32\shell32.dll' | head -c "$1" >"$list"
  if (($1 > 255)); then
    head -c $(($1 - 255)) /dev/zero | tr '\0' ' ' >>"$list"
  fi
  echo "$list"
}
