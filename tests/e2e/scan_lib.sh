# Helpers of the scan cases, on top of lib.sh.

scan_fixture=
scan_id=
# An icon file: the program's own icon, a 32 x 32 jigsaw piece in pinks.
scan_icon_file=$pikrim_repo/src/apps/windows/resources/pikrim.ico

# scan_make_fixture FILES: a folder for drive D: with files that hold icons (icon files, copies of
# Pikrim.scr, one of them named SETUPEXE), files that are not tested or hold none, a read-only folder
# and a hidden file whose icons must not be listed, and FILES empty text files in 100 folders
# that keep the scan busy. Leaves its path in scan_fixture.
scan_make_fixture() {
  local scr
  scr=$(e2e_scr_path)
  scan_fixture=$e2e_tmp/fixture
  mkdir -p "$scan_fixture/Icons" "$scan_fixture/Tools" "$scan_fixture/ReadOnly" "$scan_fixture/Bulk"
  cp "$scan_icon_file" "$scan_fixture/Icons/app.ico"
  cp "$scr" "$scan_fixture/Icons/SETUPEXE"
  cp "$scr" "$scan_fixture/Tools/tool.exe"
  cp "$e2e_prefix/drive_c/windows/system32/version.dll" "$scan_fixture/Tools/noicon.dll"
  echo "notes" >"$scan_fixture/Tools/NOTES.TXT"
  cp "$scr" "$scan_fixture/ReadOnly/inner.exe"
  chmod a-w "$scan_fixture/ReadOnly"
  cp "$scr" "$scan_fixture/.hidden.exe"
  scan_make_bulk "$scan_fixture/Bulk" "$1"
}

# scan_make_bulk FOLDER FILES: FILES empty text files in 100 folders F000..F099 of FOLDER.
scan_make_bulk() {
  python3 - "$1" "$2" <<'PY'
import os, sys
root, count = sys.argv[1], int(sys.argv[2])
for i in range(count):
    folder = os.path.join(root, "F%03d" % (i % 100))
    os.makedirs(folder, exist_ok=True)
    open(os.path.join(folder, "page%06d.txt" % i), "w").close()
PY
}

# scan_make_library_bulk NAME FILES: FILES libraries without icons, NAME0.dll, NAME1.dll, ..., hard
# links of one file: each is opened to count its icons, so they keep the scan busy longer than
# text files.
scan_make_library_bulk() {
  mkdir -p "$(dirname "$1")"
  python3 - "$e2e_prefix/drive_c/windows/system32/version.dll" "$1" "$2" <<'PY'
import os, sys
library, name, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
for i in range(count):
    os.link(library, "%s%d.dll" % (name, i))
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

# scan_wait_typed SECONDS: waits, with the scan window shown, until its message has been typed out:
# at least ten seconds (a hundred characters at one a tick) and then two seconds unchanged. Saves
# the last screenshot as scan-typed.png and leaves its path in scan_typed_shot.
scan_typed_shot=
scan_wait_typed() {
  local started shot same=0 mx my message=$E2E_OUT/message.rgb
  started=$(pikrim_now_ms)
  read -r mx my < <(scan_client_point 16 16)
  rm -f "$message.before"
  while ((same < 2)); do
    (($(pikrim_now_ms) - started < $1 * 1000)) || e2e_fail "the message still changed after $1 s"
    sleep 1
    e2e_find_window 'ピクリム(Scan)' --onlyvisible >/dev/null ||
      e2e_fail "the scan ended $((($(pikrim_now_ms) - started) / 1000)) s after it showed, before its message was typed out"
    shot=$(e2e_screenshot scan-typed)
    convert "$shot" -crop "405x45+$mx+$my" +repage "rgb:$message"
    if cmp -s "$message" "$message.before" && (($(pikrim_now_ms) - started >= 10000)); then
      same=$((same + 1))
    else
      same=0
    fi
    mv "$message" "$message.before"
  done
  scan_typed_shot=$shot
}
