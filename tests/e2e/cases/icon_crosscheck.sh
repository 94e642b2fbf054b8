#!/usr/bin/env bash
# The Linux program's reader of executables' icons gives Wine's answer for every program,
# library, control panel item and screen saver of Wine's own Windows library folders: the same
# number of icons (ExtractIconW with index -1), and icon 0 drawn at 32 x 32 alike, over black
# and over white (tolerances: tests/e2e/icon_crosscheck.py).
source "$(dirname "$0")/../lib.sh"

native_dump=${PIKRIM_NATIVE_BUILD:-$(pikrim_build_dir native)}/native_icon_dump
[[ -x $native_dump ]] || e2e_fail "native_icon_dump is not built ($native_dump)"
[[ -f $PIKRIM_WIN32_BUILD/icon_dump.exe ]] || e2e_fail "icon_dump.exe is not built"

shopt -s nullglob
folders=(/usr/lib/i386-linux-gnu/wine/*-windows /usr/lib/x86_64-linux-gnu/wine/*-windows)
shopt -u nullglob
((${#folders[@]} > 0)) || e2e_skip "no Windows library folder of Wine found"
# Wine sees folder k through drive letter k from M: on (the prefix has no drive of the whole
# file system).
letters=(m n o p q r)
: >"$E2E_OUT/files.txt"
: >"$E2E_OUT/wine_files.txt"
for k in "${!folders[@]}"; do
  find "${folders[$k]}" -maxdepth 1 -type f \
    \( -iname '*.exe' -o -iname '*.dll' -o -iname '*.cpl' -o -iname '*.scr' \) | sort >"$E2E_OUT/folder.txt"
  cat "$E2E_OUT/folder.txt" >>"$E2E_OUT/files.txt"
  sed "s|^.*/|${letters[$k]^^}:\\\\|" "$E2E_OUT/folder.txt" >>"$E2E_OUT/wine_files.txt"
done

"$native_dump" "$E2E_OUT/files.txt" "$E2E_OUT/native.txt" >"$E2E_OUT/native_icon_dump.log" 2>&1 ||
  e2e_fail "native_icon_dump failed (see $E2E_OUT/native_icon_dump.log)"

e2e_start_wine
for k in "${!folders[@]}"; do
  e2e_map_drive "${letters[$k]}:" "${folders[$k]}"
done
pikrim_prefix_install "$e2e_prefix" "$PIKRIM_WIN32_BUILD/icon_dump.exe" "$E2E_OUT/wine_files.txt"
(cd "$e2e_prefix/drive_c/Pikrim" &&
  timeout 120 wine 'C:\Pikrim\icon_dump.exe' 'C:\Pikrim\wine_files.txt' 'C:\Pikrim\wine.txt') \
  >"$E2E_OUT/icon_dump.log" 2>&1 </dev/null || e2e_fail "icon_dump.exe failed (see $E2E_OUT/icon_dump.log)"
cp "$e2e_prefix/drive_c/Pikrim/wine.txt" "$E2E_OUT/wine.txt"

summary=$(python3 "$e2e_root/icon_crosscheck.py" "$E2E_OUT/files.txt" "$E2E_OUT/wine.txt" \
  "$E2E_OUT/native.txt" | tee "$E2E_OUT/crosscheck.txt" | tail -n 1)
cat "$E2E_OUT/crosscheck.txt"
[[ $summary == *", 0 disagreements" ]] || e2e_fail "$summary (see $E2E_OUT/crosscheck.txt)"
e2e_pass "$summary"
