# Helpers of the scan cases, on top of lib.sh.

scan_fixture=
scan_id=

# scan_make_fixture FILES: a folder for drive D: with files that hold icons (icon files, copies of
# Pikrim.scr, one of them named SETUPEXE), files that are not tested or hold none, a read-only folder
# and a hidden file whose icons must not be listed, and FILES empty text files in 100 folders
# that keep the scan busy. Leaves its path in scan_fixture.
scan_make_fixture() {
  local bulk=$1 scr ico
  scr=$(e2e_scr_path)
  ico=$pikrim_repo/src/apps/windows/resources/pikrim.ico
  scan_fixture=$e2e_tmp/fixture
  mkdir -p "$scan_fixture/Icons" "$scan_fixture/Tools" "$scan_fixture/ReadOnly" "$scan_fixture/Bulk"
  cp "$ico" "$scan_fixture/Icons/app.ico"
  cp "$scr" "$scan_fixture/Icons/SETUPEXE"
  cp "$scr" "$scan_fixture/Tools/tool.exe"
  cp "$e2e_prefix/drive_c/windows/system32/version.dll" "$scan_fixture/Tools/noicon.dll"
  echo "notes" >"$scan_fixture/Tools/NOTES.TXT"
  cp "$scr" "$scan_fixture/ReadOnly/inner.exe"
  chmod a-w "$scan_fixture/ReadOnly"
  cp "$scr" "$scan_fixture/.hidden.exe"
  python3 - "$scan_fixture/Bulk" "$bulk" <<'PY'
import os, sys
root, count = sys.argv[1], int(sys.argv[2])
for i in range(count):
    folder = os.path.join(root, "F%03d" % (i % 100))
    os.makedirs(folder, exist_ok=True)
    open(os.path.join(folder, "page%06d.txt" % i), "w").close()
PY
}

# scan_map_other_drives: drives of the other types, each holding a copy of Pikrim.scr: N: a
# network drive (scanned), A: a floppy and E: a CD-ROM (not scanned).
scan_map_other_drives() {
  local letter_type letter type
  for letter_type in n:network a:floppy e:cdrom; do
    letter=${letter_type%%:*}
    type=${letter_type#*:}
    mkdir -p "$e2e_tmp/drive_$letter"
    cp "$(e2e_scr_path)" "$e2e_tmp/drive_$letter/$type.exe"
    e2e_map_drive "$letter:" "$e2e_tmp/drive_$letter" "$type"
  done
}

# scan_wait_window SECONDS: waits for the scan window and leaves its id in scan_id.
scan_wait_window() {
  scan_id=$(e2e_wait_window 'ピクリム(Scan)' "$1") || e2e_fail "no window \"ピクリム(Scan)\" within $1 s"
}

# scan_client_point X Y: the screen point of (X, Y) in the scan window's client area.
scan_client_point() {
  local wx wy ww wh
  read -r wx wy ww wh < <(e2e_window_geometry "$scan_id")
  echo "$((wx + $1)) $((wy + $2))"
}

# scan_list_paths: the paths of the list at the root of drive C:, one a line; fails unless the list
# is whole 255-byte records.
scan_list_paths() {
  local list=$e2e_prefix/drive_c/ピクリム.pth size
  [[ -f $list ]] || e2e_fail "no list at C:\\ピクリム.pth"
  size=$(stat -c %s "$list")
  ((size % 255 == 0)) || e2e_fail "the list is $size bytes, not whole 255-byte records"
  fold -b -w 255 "$list" | sed 's/ *$//'
}

# scan_unix_path PATH: the Linux file that a path on one of the prefix's drives names.
scan_unix_path() {
  local path=${1//\\//} letter
  letter=${path:0:1}
  echo "$e2e_prefix/dosdevices/${letter,,}${path:1}"
}

# scan_no_list_left: fails when a list or a temporary list is left at either place.
scan_no_list_left() {
  local left
  left=$(find "$e2e_prefix/drive_c" -maxdepth 1 -name 'ピクリム.pth*' 2>/dev/null
    find "$e2e_prefix/drive_c/users" -path '*Pikrim*' -name 'ピクリム.pth*' 2>/dev/null)
  [[ -z $left ]] || e2e_fail "left behind: $left"
}
