#!/usr/bin/env bash
# On a Japanese system (code page 932), the settings dialog "ピクリム(設定)" opens with its
# captions, its "ｱｲｺﾝの再検索" shows the scan window over it, and the new list holds the Shift-JIS
# record of an icon file in a Japanese-named folder; the dialog stays until "ｷｬﾝｾﾙ".
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../scan_lib.sh"
source "$(dirname "$0")/../dialog_lib.sh"
source "$(dirname "$0")/../japanese_lib.sh"

japanese_start_wine
mkdir -p "$e2e_prefix/drive_c/アイコン"
cp "$scan_icon_file" "$e2e_prefix/drive_c/アイコン/絵.ico"
scan_make_library_bulk "$e2e_prefix/drive_c/アイコン/資料/部品" 3000
dialog_open
dialog_shot=$(e2e_screenshot dialog)

dialog_click $((8 + 150)) $((8 + 14))  # ｱｲｺﾝの再検索
scan_wait_window 20
scan_window_hidden() { ! e2e_window_shown 'ピクリム(Scan)'; }
sleep 1
scan_shot=$(e2e_screenshot scan-over-dialog)
pikrim_wait_until 120 scan_window_hidden || e2e_fail "the scan window still shows after 120 s"
e2e_window_shown 'ピクリム(設定)' || e2e_fail "the dialog is gone after the scan"
scan_list_paths >/dev/null
japanese_expect_listed "$e2e_prefix/drive_c/ピクリム.pth" 'C:\アイコン\絵.ico'

dialog_click 236 338  # ｷｬﾝｾﾙ
e2e_wait_exit 15 >/dev/null || e2e_fail 'still running 15 s after ｷｬﾝｾﾙ'
e2e_pass "dialog ($dialog_shot), scan over it ($scan_shot); the list holds C:\\アイコン\\絵.ico in CP932"
