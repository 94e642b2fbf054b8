# Helpers of the cases that show pikrim's scan window in one language, on top of lib.sh and
# x11_lib.sh. The window waits on a scan that the case holds (the list's lock, taken as a first
# pikrim takes it), so it stays up while its message is typed out whole.

# languages_hold_scan: the case's shell takes the list's lock (flock, released when the case
# ends), with progress in it that the waiting window shows: its counters and a long file name.
languages_lock_fd=
languages_hold_scan() {
  local list=$XDG_CACHE_HOME/pikrim/ピクリム.pth
  mkdir -p "${list%/*}"
  printf '1234/5678 %s\n' "$XDG_DATA_HOME/icons/hicolor/256x256/apps/org.example.AVeryLongIconName.png" \
    >"$list.lock"
  exec {languages_lock_fd}<"$list.lock"
  flock --nonblock "$languages_lock_fd" || e2e_fail "the list's lock could not be taken"
}

# languages_scan_window DPI TITLE SECONDS: pikrim -scan on a screen of DPI dots per inch (Xft.dpi)
# shows its waiting scan window, titled TITLE and sized to that scale; SECONDS later, when its
# message is typed out, the window's picture is saved as $E2E_OUT/scan-DPI.png (its path left in
# languages_shot) and must hold text; then SIGTERM ends pikrim.
languages_shot=
languages_scan_window() {
  local dpi=$1 title=$2 seconds=$3 id x y w h shot ink
  echo "Xft.dpi: $dpi" | xrdb -merge || e2e_fail "could not set Xft.dpi to $dpi"
  x11_start -scan
  id=$(e2e_wait_window "$title" 10) ||
    e2e_fail "no window \"$title\" at $dpi dpi; the windows are:" \
      "$(xdotool search --name . getwindowname %@ 2>/dev/null | xargs)"
  read -r x y w h < <(e2e_window_geometry "$id")
  ((w == (437 * dpi + 48) / 96 && h == (145 * dpi + 48) / 96)) ||
    e2e_fail "the scan window is ${w}x$h at $dpi dpi"
  sleep "$seconds"
  shot=$E2E_OUT/scan-$dpi.png
  timeout 10 import -window root -crop "${w}x$h+$x+$y" +repage "$shot" ||
    e2e_fail "no picture of the scan window"
  ink=$(convert "$shot" -colorspace Gray -threshold 25% -format '%[fx:round(w*h*(1-mean))]' info:)
  ((ink > 500 * dpi / 96)) || e2e_fail "only $ink dark pixels in the scan window at $dpi dpi"
  x11_terminate
  languages_shot=$shot
}
