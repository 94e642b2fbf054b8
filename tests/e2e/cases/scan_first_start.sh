#!/usr/bin/env bash
# With a fresh prefix and no list, /s opens the scan window "ピクリム(Scan)": the stone backdrop,
# the message being typed and the counters moving. The list it writes is whole 255-byte records
# naming files with icons on drive C:, the fixture drive D: (not the untested, icon-less,
# read-only-folder or hidden ones) and the network drive N:, none on the floppy A: or the CD-ROM
# E:; then the display opens. A second /s opens the display at once.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../scan_lib.sh"

e2e_start_wine
scan_make_fixture 150000
e2e_map_drive d: "$scan_fixture"
scan_map_other_drives
e2e_start_scr /s
scan_wait_window 20

sleep 0.3
e2e_scr_running || e2e_fail "Pikrim.scr ended during the scan"
first=$(e2e_screenshot scanning-1)

# Regions in client pixels (Pic_B's border is 2 pixels, Pic_C's too): the message, the counters,
# and a stretch of backdrop beside the cancel button.
read -r mx my < <(scan_client_point 16 16)
read -r cx cy < <(scan_client_point 158 102)
read -r bx by < <(scan_client_point 240 112)
# changed NAME GEOMETRY: how many pixels of the region differ between the two screenshots.
changed() {
  convert "$first" -crop "$2" +repage "$E2E_OUT/$1-1.png"
  convert "$second" -crop "$2" +repage "$E2E_OUT/$1-2.png"
  compare -metric AE "$E2E_OUT/$1-1.png" "$E2E_OUT/$1-2.png" null: 2>&1 || true
}
# Later screenshots, half a second apart, until both the message and the counters have moved
# (a loaded machine may serve the typing timer late).
for attempt in 1 2 3 4 5 6 7 8; do
  sleep 0.5
  e2e_find_window 'ピクリム(Scan)' --onlyvisible >/dev/null || e2e_fail "the scan ended too soon"
  second=$(e2e_screenshot "scanning-$((attempt + 1))")
  typed=$(changed message "405x45+$mx+$my")
  counted=$(changed counters "120x13+$cx+$cy")
  ((typed > 0 && counted > 0)) && break
done
((typed > 0)) || e2e_fail "the message did not change within 4 s"
((counted > 0)) || e2e_fail "the counters did not change within 4 s"
backdrop=$(convert "$second" -crop "100x20+$bx+$by" -format '%k %[fx:int(255*mean)]' info:)
read -r tones grey <<<"$backdrop"
((tones >= 20 && grey >= 150 && grey <= 230)) ||
  e2e_fail "the backdrop is not a light grey texture ($tones tones, mean $grey)"

e2e_wait_window 'ピクリム(Main)' 180 >/dev/null || e2e_fail 'no display after the scan'
! e2e_find_window 'ピクリム(Scan)' >/dev/null || e2e_fail "the scan window is still there"
mapfile -t paths < <(scan_list_paths)
((${#paths[@]} > 0)) || e2e_fail "the list is empty"
on_c=0 on_d=0 on_n=0
for path in "${paths[@]}"; do
  [[ -f $(scan_unix_path "$path") ]] || e2e_fail "the list names $path, which is no file"
  [[ ${path^^} =~ (ICO|EXE|DLL|SCR|ANI|CPL)$ ]] || e2e_fail "the list names $path, of no icon kind"
  case $path in
  C:*) on_c=$((on_c + 1)) ;;
  D:*) on_d=$((on_d + 1)) ;;
  N:*) on_n=$((on_n + 1)) ;;
  *) e2e_fail "the list names $path, on a drive that is not scanned" ;;
  esac
done
listed() { printf '%s\n' "${paths[@]}" | grep -Fxq "$1"; }
for path in 'D:\Icons\app.ico' 'D:\Icons\SETUPEXE' 'D:\Tools\tool.exe' \
  'C:\windows\system32\shell32.dll' 'C:\Pikrim\Pikrim.scr' 'N:\network.exe'; do
  listed "$path" || e2e_fail "$path is not listed"
done
for path in 'D:\Tools\NOTES.TXT' 'D:\Tools\noicon.dll' 'D:\ReadOnly\inner.exe' 'D:\.hidden.exe'; do
  ! listed "$path" || e2e_fail "$path is listed"
done
[[ ! -e $e2e_prefix/drive_c/ピクリム.pth.tmp ]] || e2e_fail "the temporary list is left"

e2e_mouse_move 200 150
sleep 0.3
e2e_mouse_move 420 330
e2e_wait_exit 5 >/dev/null || e2e_fail "the display did not end on a movement"

e2e_start_scr /s
started=$(pikrim_now_ms)
until e2e_window_shown 'ピクリム(Main)'; do
  ! e2e_find_window 'ピクリム(Scan)' >/dev/null || e2e_fail "the second start scanned again"
  (($(pikrim_now_ms) - started < 20000)) || e2e_fail "no display within 20 s of the second start"
  sleep 0.1
done

e2e_pass "scan window typed and counted; ${#paths[@]} records ($on_c on C:, $on_d on D:, $on_n on N:); second start shows the display at once"
