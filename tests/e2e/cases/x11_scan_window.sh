#!/usr/bin/env bash
# pikrim -scan in Xvfb over many icon files: its scan window appears centred with the message
# being typed in black over the stone backdrop and its caption drawn on the button; SIGTERM during
# the scan ends it, by that signal, with the old list as it was and no half-written file; started
# again, a click on the button ends it with status 0 and leaves no list (the old one is gone too).
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

# x11_dark_pixels FILE WIDTHxHEIGHT+X+Y: how many pixels of the rectangle are near black, as
# text is (the stone backdrop and the button's face are light).
x11_dark_pixels() {
  convert "$1" -crop "$2" +repage -colorspace Gray -threshold 25% \
    -format '%[fx:round(w*h*(1-mean))]' info:
}

# The scan window's parts in screen pixels, from its place: the message label and the button.
scan_parts() {
  local x y w h
  read -r x y w h < <(e2e_window_geometry "$1")
  [[ -n $x ]] || return 1
  message_area=405x45+$((x + 14))+$((y + 14))
  button_area=69x21+$((x + 2 + 352 + 2))+$((y + 2 + 104 + 2))
  button_centre="$((x + 2 + 352 + 36)) $((y + 2 + 104 + 12))"
}

# no_list_left WHAT [OLD]: no half-written file of the list is left, only its lock, and the list
# is OLD (its text) or, without OLD, gone.
no_list_left() {
  if [[ -n ${2:-} ]]; then
    [[ $(cat "$list") == "$2" ]] || e2e_fail "the old list did not stay as it was after $1"
  else
    [[ ! -e $list ]] || e2e_fail "a list is left after $1 during the scan"
  fi
  local left
  left=$(ls -A "${list%/*}" | grep -vxF -e "${list##*/}" -e "${list##*/}.lock" || true)
  [[ -z $left ]] || e2e_fail "files left in the list's folder after $1: $left"
}

# start_scan: pikrim -scan over an old list, up to its window drawn with text.
start_scan() {
  echo old >"$list"
  x11_start -scan
  local id
  id=$(e2e_wait_window "$(x11_title "Pikrim (Scan)")" 10) || e2e_fail "no scan window within 10 s"
  scan_parts "$id" || e2e_fail "no geometry of the scan window"
  shot=$(x11_wait_screen 10 scan_window_drawn) ||
    e2e_fail "no typed message and button caption in the scan window ($message_area, $button_area)"
  x11_running || e2e_fail "the scan ended before it could be stopped"
}

# The message has been typed for a while and the button shows its caption.
scan_window_drawn() {
  (($(x11_dark_pixels "$1" "$message_area") > 40)) &&
    (($(x11_dark_pixels "$1" "$button_area") > 10))
}

x11_start_xvfb
x11_large_theme 300
list=$XDG_CACHE_HOME/pikrim/ピクリム.pth
mkdir -p "${list%/*}"
start_scan
kill -TERM "$x11_pid"
x11_wait_exit 2 || e2e_fail "still running 2 s after SIGTERM during the scan"
((x11_status == 143)) || e2e_fail "ended with status $x11_status after SIGTERM, not by it"
no_list_left SIGTERM old

start_scan
e2e_mouse_move $button_centre
e2e_click
x11_wait_exit 3 || e2e_fail "still running 3 s after a click on the cancel button"
((x11_status == 0)) || e2e_fail "ended with status $x11_status after the cancel button"
no_list_left "the cancel button"
e2e_pass "scan window with the typed message and the button's caption ($shot); SIGTERM during" \
  "the scan left the old list, the cancel button none"
