#!/usr/bin/env bash
# At 96, 120, 144 and 192 dpi (Wine's LogPixels, each in a fresh prefix and X server), with a list
# of an icon file of four coloured quadrants and an executable holding such an icon at 32, 48 and
# 64 pixels, /s shows every icon whole: each quadrant covers a quarter of the icon's square, icons
# at rest measure round(32 x s) pixels, the executable's icons come from its frame of that size
# (else the nearest larger one), and the grid has the cells of a screen s times smaller at 96 dpi.
# Each screen is chosen so that the rounding of the scaled spacing cannot change that count.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../display_lib.sh"

# scaled_display DPI: the display at DPI on the X server's screen; ends with a verdict line.
# Screenshots are measured every 2 s until enough icons are at rest in their cells.
scaled_display() {
  local dpi=$1 shot result code deadline
  e2e_start_wine
  e2e_set_dpi "$dpi"
  local exe=$PIKRIM_WIN32_BUILD/quadrants.exe
  [[ -f $exe ]] || e2e_fail "quadrants.exe is not built ($exe)"
  pikrim_prefix_install "$e2e_prefix" "$exe"
  python3 "$e2e_root/quadrant_icons.py" "$e2e_prefix/drive_c/Pikrim/quadrants.ico" file32
  display_list 'C:\Pikrim\quadrants.ico' 'C:\Pikrim\quadrants.exe'
  display_setting back_color ' 4210752' # dark grey: ORing keeps the quadrants' colours apart
  display_setting BGM ' 0'
  display_setting pc_spec ' 10'
  display_start /s
  deadline=$(($(pikrim_now_ms) + 40000))
  while :; do
    sleep 2
    shot=$(e2e_screenshot "display-$dpi")
    code=0
    result=$(python3 "$e2e_root/display_squares.py" "$shot" "$dpi") || code=$?
    case $code in
      0) e2e_pass "$result" ;;
      2) (($(pikrim_now_ms) < deadline)) || e2e_fail "after 40 s: $result" ;;
      *) e2e_fail "$result" ;;
    esac
  done
}

e2e_at_each_dpi scaled_display "96 1024x768" "120 1280x960" "144 1280x720" "192 1920x1080"
