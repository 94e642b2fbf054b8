#!/usr/bin/env bash
# At 144 and 192 dpi (Wine's LogPixels, each in a fresh prefix and X server): the settings dialog
# (/c) has the client area of its 96-dpi layout scaled, and its four sample icons measure
# round(32 x s) pixels, each on the icon colour inside the box of the screen colour; the scan
# window (/s without a list) has its scaled client area too. Both are kept as pictures
# (dialog-DPI.png, scan-DPI.png and scan-DPI-typed.png once the message is typed) for a look at
# their captions.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../display_lib.sh"
source "$(dirname "$0")/../dialog_lib.sh"
source "$(dirname "$0")/../scan_lib.sh"

# scaled PIXELS DPI: a 96-dpi length at DPI, rounded as the layouts round it.
scaled() {
  echo $((($1 * $2 + 48) / 96))
}

# window_picture ID NAME: the window's client area cut from a screenshot, as $E2E_OUT/NAME.png;
# leaves its size in window_w and window_h.
window_w=
window_h=
window_picture() {
  local x y shot
  read -r x y window_w window_h < <(e2e_window_geometry "$1")
  shot=$(e2e_screenshot "$2-screen")
  convert "$shot" -crop "${window_w}x${window_h}+$x+$y" +repage "$E2E_OUT/$2.png"
}

# colour_areas PICTURE RRGGBB: "WIDTHxHEIGHT+X+Y" of every area of 16 pixels or more of exactly
# that colour, one a line.
colour_areas() {
  convert "$1" -fill black +opaque "#$2" -define connected-components:verbose=true \
    -connected-components 4 null: |
    awk -v colour="$(printf 'srgb(%d,%d,%d)' "0x${2:0:2}" "0x${2:2:2}" "0x${2:4:2}")" \
      '$NF == colour && $(NF - 1) >= 16 { print $2 }'
}

# fault TEXT: notes a fault of this dpi; the checks go on, so one run shows every fault.
faults=()
fault() {
  faults+=("$1")
}

# expect_client WIDTH HEIGHT WHAT: notes a fault unless the last window_picture is WIDTH x HEIGHT.
expect_client() {
  [[ "$window_w $window_h" == "$1 $2" ]] || fault "$3 has a client area of $window_w x $window_h, not $1 x $2"
}

scaled_windows() {
  local dpi=$1 side area samples
  e2e_start_wine --fixture "$busy"
  e2e_set_dpi "$dpi"
  display_setting back_color ' 65280' # pure green
  display_setting icon_color ' 255'   # pure red

  dialog_open
  window_picture "$dialog_id" "dialog-$dpi"
  expect_client "$(scaled 321 "$dpi")" "$(scaled 401 "$dpi")" "the settings dialog"
  side=$(scaled 32 "$dpi")
  mapfile -t samples < <(colour_areas "$E2E_OUT/dialog-$dpi.png" ff0000)
  [[ $(printf '%s\n' "${samples[@]%%+*}" | sort -u) == "${side}x${side}" && ${#samples[@]} == 4 ]] ||
    fault "sample icons of ${samples[*]%%+*}, not four of ${side}x${side}"
  [[ -n $(colour_areas "$E2E_OUT/dialog-$dpi.png" 00ff00) ]] || fault "no box of the screen colour"
  dialog_click "$(scaled 236 "$dpi")" "$(scaled 338 "$dpi")" # ｷｬﾝｾﾙ
  e2e_wait_exit 10 >/dev/null || e2e_fail "the dialog did not close on ｷｬﾝｾﾙ"

  rm -f "$e2e_prefix/drive_c/ピクリム.pth"
  e2e_start_scr /s
  scan_wait_window 20
  sleep 2
  window_picture "$scan_id" "scan-$dpi"
  expect_client "$(scaled 437 "$dpi")" "$(scaled 145 "$dpi")" "the scan window"
  sleep 9 # the whole message is typed after 10 s
  e2e_window_shown 'ピクリム(Scan)' || e2e_fail "the scan window closed within 11 s"
  window_picture "$scan_id" "scan-$dpi-typed"
  ((${#faults[@]} == 0)) || e2e_fail "$(IFS=';' && echo "${faults[*]}")"
  e2e_pass "dialog $(scaled 321 "$dpi") x $(scaled 401 "$dpi") with sample icons of ${side}x${side}; scan window $window_w x $window_h"
}

# Drive D: of every run: executables take the scan longest (it counts their icons), and 100000
# of them keep it busy until the message is typed also on a quick machine: links to five copies
# of one, as a file may have only so many links.
busy=$(mktemp -d "${TMPDIR:-/tmp}/pikrim-busy.XXXXXX")
trap 'e2e_cleanup; rm -rf "$busy"' EXIT
python3 - "$busy" "$(e2e_scr_path)" <<'PY'
import os, shutil, sys
folder = sys.argv[1]
for i in range(100000):
    path = os.path.join(folder, "tool%05d.exe" % i)
    if i % 20000 == 0:
        first = shutil.copy(sys.argv[2], path)
    else:
        os.link(first, path)
PY

e2e_at_each_dpi scaled_windows "144 1280x1024" "192 1920x1080"
