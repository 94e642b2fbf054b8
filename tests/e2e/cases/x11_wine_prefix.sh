#!/usr/bin/env bash
# pikrim under XScreenSaver finds the Windows programs of the user's Wine prefix: a home whose
# ~/.wine/drive_c/windows/system32 holds copies of some of Wine's own programs and libraries and
# an icon file. The scan lists the home's one theme icon first, then the prefix's icon file and
# every program there that holds an icon, and the grid fills with their icons.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

wine_windows=/usr/lib/i386-linux-gnu/wine/i386-windows
# Programs and libraries with icons, and one without.
with_icons=(notepad.exe regedit.exe shell32.dll winecfg.exe)
without_icons=ntdll.dll

# The share of the grid's pixels, 988 x 760 at (18, 4), that are not its black background, in
# per cent.
grid_covered() {
  convert "$1" -crop 988x760+18+4 +repage -fill white +opaque black -colorspace gray \
    -format '%[fx:int(mean * 100)]' info:
}

# A grid well filled with the programs' icons in many colours, not only the theme's red square and
# the icon file's blue and yellow one.
grid_filled() {
  (($(grid_covered "$1") >= 30 && $(e2e_area_colour_count "$1" 988x760+18+4) > 1000))
}

pikrim_running() {
  [[ -n $(x11_user_pikrims) ]]
}

# The list's records, one path a line, blanks trimmed.
list_paths() {
  local size n
  size=$(stat -c %s "$1")
  for ((n = 0; n < size / 255; n++)); do
    dd if="$1" bs=255 skip="$n" count=1 status=none | sed 's/ *$//'
    echo
  done
}

x11_start_as_user
[[ -d $wine_windows ]] || e2e_fail "Wine's own programs are not installed ($wine_windows)"

# A home of its own: one theme icon, the Wine prefix, and no system icon themes (only the MIME
# database gdk-pixbuf needs).
data=$x11_user_home/data system=$x11_user_home/system
system32=$x11_user_home/.wine/drive_c/windows/system32
mkdir -p "$data/icons/hicolor/32x32/apps" "$system" "$system32"
ln -s /usr/share/mime "$system/mime"
convert -size 32x32 xc:red "$data/icons/hicolor/32x32/apps/red.png" || e2e_fail "no theme icon"
convert -size 32x32 xc:blue -fill yellow -draw 'rectangle 8,8 23,23' "$system32/pikrim-test.ico" ||
  e2e_fail "no icon file"
for file in "${with_icons[@]}" "$without_icons"; do
  cp "$wine_windows/$file" "$system32/" || e2e_fail "could not copy $file"
done
chown -R "$x11_user:" "$x11_user_home"
x11_pikrim_env="XDG_DATA_HOME=$data XDG_DATA_DIRS=$system"
x11_xscreensaver_names_pikrim --pause 0 --pace 1
x11_start_xscreensaver

x11_as_user xscreensaver-command -activate >>"$E2E_OUT/command.log" 2>&1 || e2e_fail "-activate failed"
pikrim_wait_until 10 pikrim_running || e2e_fail "the daemon started no pikrim within 10 s"
list=$x11_user_home/.cache/pikrim/ピクリム.pth
pikrim_wait_until 60 test -s "$list" || e2e_fail "no icon list within 60 s of -activate"
list_paths "$list" >"$E2E_OUT/list.txt"
shot=$(x11_wait_screen 60 grid_filled) || e2e_fail "the grid did not fill with icons within 60 s"
cp "$shot" "$E2E_OUT/grid.png"
x11_as_user xscreensaver-command -deactivate >>"$E2E_OUT/command.log" 2>&1 || e2e_fail "-deactivate failed"

mapfile -t listed <"$E2E_OUT/list.txt"
expected=("$data/icons/hicolor/32x32/apps/red.png" "$system32/notepad.exe" "$system32/pikrim-test.ico"
  "$system32/regedit.exe" "$system32/shell32.dll" "$system32/winecfg.exe")
[[ ${listed[*]} == "${expected[*]}" ]] || e2e_fail "the list is not the theme icon, then the" \
  "prefix's icon file and programs with icons in byte order: ${listed[*]}"
e2e_pass "a list of ${#listed[@]}: the theme icon, then the prefix's icon file and its" \
  "${#with_icons[@]} programs with icons, not $without_icons; a grid of their icons"
