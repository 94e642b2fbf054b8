# Helpers of the display cases, on top of lib.sh.

# display_setting NAME TEXT: stores one setting as the settings dialog would.
display_setting() {
  timeout 30 wine reg add "$e2e_settings_key" /v "$1" /t REG_SZ /d "$2" /f \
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

# display_grid_shot NAME SECONDS: after SECONDS, screenshots until the grid's corners (18, 4) and
# (1005, 763) show the blue background, as they do between icons in flight (a zoom drop's enlarged
# icons pass over them); prints that screenshot's path; false after 10 s more.
display_grid_shot() {
  local shot n
  sleep "$2"
  for n in $(seq 1 20); do
    shot=$(e2e_screenshot "$1")
    if [[ $(e2e_pixel "$shot" 18 4) == 0000FF && $(e2e_pixel "$shot" 1005 763) == 0000FF ]]; then
      echo "$shot"
      return 0
    fi
    sleep 0.5
  done
  return 1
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

# display_expect_pixel FILE X Y RRGGBB WHAT: fails unless the pixel at (X, Y) has that colour.
display_expect_pixel() {
  local got
  got=$(e2e_pixel "$1" "$2" "$3")
  [[ ${got,,} == "$4" ]] || e2e_fail "pixel ($2, $3) is $got, not $4 ($5)"
}

# display_install_post_message: puts post_message.exe beside Pikrim.scr in the prefix.
display_install_post_message() {
  local exe=$PIKRIM_WIN32_BUILD/post_message.exe
  [[ -f $exe ]] || e2e_fail "post_message.exe is not built ($exe)"
  pikrim_prefix_install "$e2e_prefix" "$exe"
}

# display_system_case: the start of a case where the system talks to the display: a fresh prefix
# with post_message.exe, an icon list and icons of 32; sets `settings` to the stored settings.
display_system_case() {
  e2e_start_wine
  display_install_post_message
  display_icon_list
  display_setting icon_Size ' 32'
  settings=$(e2e_reg_query "$e2e_settings_key")
}

# display_message ARG...: runs post_message.exe with the arguments (see tests/win32/post_message.cpp)
# and prints what it printed; fails the case unless it did its job.
display_message() {
  local code=0 answer
  answer=$(cd "$e2e_prefix/drive_c/Pikrim" &&
    timeout 20 wine 'C:\Pikrim\post_message.exe' "$@" 2>>"$E2E_OUT/post_message.log" </dev/null) ||
    code=$?
  ((code == 0)) || e2e_fail "post_message.exe $* failed with exit code $code"
  tr -d '\r' <<<"$answer"
}

# display_ends_cleanly SECONDS WHAT SETTINGS: fails unless Pikrim.scr is gone within SECONDS of
# WHAT with the exit code of a normal end, without a crash dialog, and with the stored settings
# exactly SETTINGS (e2e_reg_query of the settings key before the start).
display_ends_cleanly() {
  local code
  code=$(e2e_wait_exit "$1") || e2e_fail "still running $1 s after $2"
  [[ $code == 0 ]] || e2e_fail "exit code $code after $2"
  [[ -z $(e2e_find_window 'Program Error') ]] || e2e_fail "a crash dialog after $2"
  [[ $(e2e_reg_query "$e2e_settings_key") == "$3" ]] ||
    e2e_fail "the stored settings changed after $2"
}

# display_move_ends SETTINGS WHEN: a movement in both directions ends the running display cleanly
# (WHEN, e.g. "with BGM 2", completes the messages).
display_move_ends() {
  e2e_mouse_move 100 100
  e2e_mouse_move 600 400
  display_ends_cleanly 3 "a movement $2" "$1"
}

# display_window_up: true when a window captioned "ピクリム(Main)" answers post_message.exe; works
# also inside a Wine virtual desktop, whose windows X does not see.
display_window_up() {
  (cd "$e2e_prefix/drive_c/Pikrim" &&
    timeout 10 wine 'C:\Pikrim\post_message.exe' --send 0 >/dev/null 2>>"$E2E_OUT/post_message.log" \
      </dev/null)
}

# display_piece_pixels FILE: the screenshot's pixels as "BLACK PIECE OTHER RIM": how many are black,
# how many have a colour of the jigsaw-piece icon (scan_lib.sh's scan_icon_file: pinks, red above
# blue above green), how many have another colour, and how many have the piece's rim colour
# (168, 20, 96), every pixel of which lies within a whole piece.
display_piece_pixels() {
  convert "$1" -format '%c' histogram:info: | awk '
    { gsub(/ /, ""); split($0, f, /[(),:]+/); n = f[1]; r = f[2]; g = f[3]; b = f[4]
      if (r + g + b == 0) black += n; else if (r > g && b > g && r >= b) piece += n; else other += n
      if (r == 168 && g == 20 && b == 96) rim += n }
    END { print black + 0, piece + 0, other + 0, rim + 0 }'
}
