# Helpers of the display cases, on top of lib.sh.

# display_setting NAME TEXT: stores one setting as the settings dialog would.
display_setting() {
  timeout 30 wine reg add 'HKCU\Software\Pikrim_Pw\Setting' /v "$1" /t REG_SZ /d "$2" /f \
    >/dev/null 2>&1 || e2e_fail "could not store the setting $1"
}

# display_list PATH...: the icon list at the root of drive C:, one blank-padded record per path.
display_list() {
  local list=$e2e_prefix/drive_c/ピクリム.pth path
  : >"$list"
  for path in "$@"; do
    printf '%-255s' "$path" >>"$list"
  done
}

# display_icon_list: a list naming Wine's own libraries, which hold many icons.
display_icon_list() {
  display_list 'C:\windows\system32\shell32.dll' 'C:\windows\system32\user32.dll' \
    'C:\windows\system32\comdlg32.dll'
}

# display_start ARG...: starts Pikrim.scr and leaves the id of the display window in display_id.
# (Not printed: a command substitution's subshell would take the started program with it.)
display_id=
display_start() {
  e2e_start_scr "$@"
  display_id=$(e2e_wait_window 'ピクリム(Main)' 20) || e2e_fail 'no window "ピクリム(Main)" within 20 s'
}

# display_ends_within SECONDS WHAT: fails unless Pikrim.scr is gone within SECONDS.
display_ends_within() {
  e2e_wait_exit "$1" >/dev/null || e2e_fail "still running $1 s after $2"
}

# display_keeps_running SECONDS WHAT: fails if Pikrim.scr ends within SECONDS.
display_keeps_running() {
  sleep "$1"
  e2e_scr_running || e2e_fail "ended after $2"
}
