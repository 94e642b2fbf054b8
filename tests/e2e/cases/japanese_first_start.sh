#!/usr/bin/env bash
# On a Japanese system (code page 932), a first start scans folders and icon files with Japanese
# names: the scan window types out its message, the list holds each path as its Shift-JIS bytes
# (表 and ソ end in 0x5C, the byte of "\"), every record naming a file, and a display of the
# record that the scan wrote for 絵.ico shows that file's icon and nothing else.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../scan_lib.sh"
source "$(dirname "$0")/../display_lib.sh"
source "$(dirname "$0")/../japanese_lib.sh"

japanese_start_wine
mkdir -p "$e2e_prefix/drive_c/アイコン" "$e2e_prefix/drive_c/ソフト"
cp "$scan_icon_file" "$e2e_prefix/drive_c/アイコン/絵.ico"
cp "$scan_icon_file" "$e2e_prefix/drive_c/ソフト/表示.ico"
# Libraries without icons, each opened by the scan, keep it busy until the message has been typed
# out, with Japanese paths in its label; then they are removed, and the scan soon ends.
scan_make_library_bulk "$e2e_prefix/drive_c/アイコン/資料/部品" 60000
e2e_start_scr /s
scan_wait_window 20
scan_wait_typed 60
rm -rf "$e2e_prefix/drive_c/アイコン/資料"

e2e_wait_window 'ピクリム(Main)' 150 >/dev/null || e2e_fail 'no display after the scan'
list=$e2e_prefix/drive_c/ピクリム.pth
scan_list_paths >/dev/null
records=$(($(stat -c %s "$list") / 255))
LC_ALL=C fold -b -w 255 "$list" | iconv -f CP932 -t UTF-8 | sed 's/ *$//' >"$E2E_OUT/list.txt" ||
  e2e_fail "the list is not text in CP932"
while IFS= read -r path; do
  [[ -f $(scan_unix_path "$path") ]] || e2e_fail "the list names $path, which is no file"
done <"$E2E_OUT/list.txt"
japanese_expect_listed "$list" 'C:\アイコン\絵.ico' 'C:\ソフト\表示.ico'
number=$(LC_ALL=C fold -b -w 255 "$list" |
  LC_ALL=C grep -nxF -- "$(japanese_record 'C:\アイコン\絵.ico')" | cut -d: -f1)
tail -c +$(((number - 1) * 255 + 1)) "$list" | head -c 255 >"$E2E_OUT/record.bin"
cmp "$E2E_OUT/record.bin" <(japanese_record 'C:\アイコン\絵.ico') ||
  e2e_fail "record $number is not the CP932 bytes of C:\\アイコン\\絵.ico"
e2e_mouse_move 200 150
e2e_mouse_move 420 330
e2e_wait_exit 5 >/dev/null || e2e_fail "the display did not end on a movement"

cp "$E2E_OUT/record.bin" "$list"
display_setting back_color ' 0'
display_setting icon_color ' 0'
display_setting color_rdm1 ' 0'
display_setting color_rdm2 ' 0'
display_setting BGM ' 0'
settings=$(e2e_reg_query "$e2e_settings_key")
display_start /s
sleep 6
display_shot=$(e2e_screenshot display)
read -r _ piece other rim < <(display_piece_pixels "$display_shot")
# A whole piece has 52 pixels of its rim colour; icons that overlap in flight, ORed, or enlarged
# by a fill mix others (up to a twentieth seen, and 7 % while a zoom drop ORs its large pieces).
((rim >= 52)) ||
  e2e_fail "no icon of 絵.ico on the display: $rim pixels of its rim colour ($display_shot)"
((other * 5 <= piece)) ||
  e2e_fail "$other pixels are of colours not in 絵.ico, $piece are ($display_shot)"
display_move_ends "$settings" "on the display of 絵.ico"

e2e_pass "ACP 932; message typed out ($scan_typed_shot); $records records, each a file, \
絵.ico as $(od -An -tx1 -N18 "$E2E_OUT/record.bin" | tr -d '\n' | sed 's/^ //') plus blanks; \
display of its record: $rim rim pixels, $piece of the piece's colours, $other others"
