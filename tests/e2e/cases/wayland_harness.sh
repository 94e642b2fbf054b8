#!/usr/bin/env bash
# The Wayland cases' harness on its own, with no pikrim: headless sway as the user with outputs
# of 1024 x 768 and 800 x 600 side by side shows its grey desktop on both (grim, the whole layout
# and one output); the seat lists wl_test_input's pointer and keyboard; the cursor lands where a
# move sends it, on either output, the second one taking the focus, and still does once the first
# output's scale is 2 (the client follows the layout's new logical size); a key of the client
# (Shift+a), a key of wtype and a click of the client's right button reach sway's bindings; and
# the client ends at the end of its input.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"
source "$(dirname "$0")/../wayland_lib.sh"

# only_grey FILE AREA: whether the area shows the desktop's grey alone.
only_grey() {
  [[ $(convert "$1" -crop "$2" +repage -format '%c' histogram:info:) == *'#3F3F3F'* &&
    $(e2e_area_colour_count "$1" "$2") == 1 ]]
}

# cursor_box FILE: the rectangle (WIDTHxHEIGHT+X+Y) around what is neither the desktop's grey
# nor black: the cursor's white outline.
cursor_box() {
  convert "$1" -fill black -opaque '#3f3f3f' -format '%@' info:
}

# cursor_at FILE X Y [SCALE]: whether the cursor's outline starts within 3 pixels of (X, Y) and
# is no larger than a cursor, both times the output's scale (its image grows with it).
cursor_at() {
  local box w h x y scale=${4:-1}
  box=$(cursor_box "$1")
  IFS='x+' read -r w h x y <<<"$box"
  local near=$((3 * scale)) most=$((32 * scale))
  ((w <= most && h <= most && x >= $2 - near && x <= $2 + near && y >= $3 - near &&
    y <= $3 + near)) || e2e_fail "the cursor is at $box in $1, not at ($2, $3)"
}

# binding_runs TRIGGER WHAT COMMAND...: a sway binding of TRIGGER (bindsym's words) makes a file,
# and the command makes it run within 2 s.
binding_runs() {
  local trigger=$1 what=$2 mark=$wayland_runtime/bound-$RANDOM
  shift 2
  wayland_swaymsg "bindsym $trigger exec touch $mark" >>"$E2E_OUT/swaymsg.log" ||
    e2e_fail "sway took no binding of $trigger"
  "$@"
  pikrim_wait_until 2 test -e "$mark" || e2e_fail "$what did not reach sway's binding of $trigger"
}

wayland_start_sway 1024x768 800x600
# The cursor is drawn into the outputs' pictures, with -c or without: it rests on one output while
# the other is looked at.
wayland_move 1400 300
desktop=$(wayland_screenshot desktop)
[[ $(identify -format '%wx%h' "$desktop") == 1824x768 ]] ||
  e2e_fail "the layout's picture is $(identify -format '%wx%h' "$desktop"), not 1824x768"
only_grey "$desktop" 1024x768+0+0 || e2e_fail "the first output is not the grey desktop ($desktop)"
cursor_at "$desktop" 1400 300
focused=$(wayland_swaymsg -r -t get_outputs | python3 -c '
import json, sys
print(" ".join(o["name"] for o in json.load(sys.stdin) if o["focused"]))')
[[ $focused == HEADLESS-2 ]] ||
  e2e_fail "the focused output is $focused, not HEADLESS-2 under the pointer"
wayland_move 500 400
second=$(wayland_screenshot second -o HEADLESS-2)
only_grey "$second" 800x600+0+0 || e2e_fail "grim -o HEADLESS-2 is not the grey desktop ($second)"
cursor_at "$(wayland_screenshot cursor -c)" 500 400

devices=$(wayland_swaymsg -r -t get_seats | python3 -c '
import json, sys
seats = json.load(sys.stdin)
print(" ".join(sorted(d["type"] + ":" + d["name"] for s in seats for d in s["devices"])))')
[[ $devices == "keyboard:virtual keyboard pointer:virtual pointer" ]] ||
  e2e_fail "the seat's devices are \"$devices\", not our virtual keyboard and pointer"

# At scale 2 the first output is 512 x 384 in the layout; its picture keeps 1024 x 768 pixels.
wayland_output_set HEADLESS-1 scale 2
wayland_move 256 192
cursor_at "$(wayland_screenshot cursor-scaled -c -o HEADLESS-1)" 512 384 2

binding_runs Shift+a "wl_test_input's key A" wayland_key A
binding_runs x "wtype's x" wayland_wtype x
binding_runs "--whole-window button3" "wl_test_input's right button" wayland_click right

exec {wayland_input_fd}>&-
wayland_input_fd=
pikrim_wait_until 2 pikrim_not_alive "$wayland_input_pid" ||
  e2e_fail "wl_test_input still running 2 s after the end of its input"
e2e_pass "grey desktop on both outputs; the seat has $devices; the cursor went where it was" \
  "sent, at scale 2 too; keys of wl_test_input and wtype and a click reached sway"
