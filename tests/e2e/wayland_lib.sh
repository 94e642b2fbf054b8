# Helpers of the cases that drive pikrim under Wayland, on top of lib.sh and x11_lib.sh: a
# headless sway (it refuses root, so it runs as x11_lib.sh's ordinary user, with the pikrim
# installed for that user) with outputs of given sizes, our test client wl_test_input as the
# seat's pointer and keyboard, wtype for keys, grim for screenshots and swaymsg for the outputs.
# The user's commands run in a clean environment of its home and the compositor's sockets, in a
# private runtime folder inside that home. pikrim started here is x11_pid, so x11_lib.sh's
# x11_wait_exit, x11_ends_within, x11_keeps_running and x11_terminate apply to it.

wayland_runtime=
wayland_sway_pid=
wayland_input_pid=
wayland_input_fd=
wayland_input_log=
# NAME=VALUE words pikrim runs with, beside the session's (XDG_DATA_DIRS=... for its own icons).
wayland_pikrim_env=()

wayland_cleanup() {
  if [[ -n $x11_pid ]]; then
    pikrim_end_process "$x11_pid"
    x11_pid=
  fi
  if [[ -n $wayland_input_fd ]]; then
    exec {wayland_input_fd}>&-
    wayland_input_fd=
  fi
  if [[ -n $wayland_input_pid ]]; then
    pikrim_wait_until 2 pikrim_not_alive "$wayland_input_pid" || true
    pikrim_end_process "$wayland_input_pid"
  fi
  if [[ -n $wayland_sway_pid ]]; then
    pikrim_end_process "$wayland_sway_pid"
  fi
  x11_user_cleanup
}

# wayland_start_sway SIZE...: a headless sway as the user with one output per size
# (WIDTHxHEIGHT): HEADLESS-1, HEADLESS-2, ... side by side from (0, 0) in that order at scale 1,
# then wl_test_input on its seat, so that a keyboard and a pointer are there before any surface
# maps. Skips unless root; fails when sway, grim or wtype is missing.
wayland_start_sway() {
  local size n=0 x=0 config="xwayland disable" outputs=()
  x11_user_install sway swaymsg grim wtype
  trap wayland_cleanup EXIT
  x11_screenshot=wayland_screenshot
  [[ -x $PIKRIM_NATIVE_BUILD/wl_test_input ]] ||
    e2e_fail "wl_test_input is not built ($PIKRIM_NATIVE_BUILD/wl_test_input)"
  install -D -m 755 "$PIKRIM_NATIVE_BUILD/wl_test_input" "$x11_prefix/bin/wl_test_input"
  wayland_runtime=$x11_user_home/runtime
  install -d -m 700 -o "$x11_user" -g "$x11_user" "$wayland_runtime"
  for size in "$@"; do
    n=$((n + 1))
    config+=$'\n'"output HEADLESS-$n mode $size position $x 0 scale 1"
    outputs+=("HEADLESS-$n $size 1")
    x=$((x + ${size%x*}))
  done
  x11_user_file sway.config <<<"$config"
  x11_user_session=(XDG_RUNTIME_DIR="$wayland_runtime")
  x11_user_prefix_set
  "${x11_user_prefix[@]}" WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_HEADLESS_OUTPUTS=$# sway --config "$x11_user_home/sway.config" \
    >"$E2E_OUT/sway.log" 2>&1 </dev/null &
  wayland_sway_pid=$!
  pikrim_wait_until 10 wayland_sockets_made ||
    e2e_fail "sway made no sockets within 10 s (see $E2E_OUT/sway.log)"
  x11_user_session=(XDG_RUNTIME_DIR="$wayland_runtime" WAYLAND_DISPLAY="$wayland_display"
    SWAYSOCK="$wayland_swaysock")
  local expected
  expected=$(printf '%s\n' "${outputs[@]}")
  pikrim_wait_until 10 wayland_outputs_are "$expected" ||
    e2e_fail "sway's outputs are not $(echo $expected) but $(wayland_outputs | tr '\n' ';')"
  wayland_start_input
}

# Whether sway has made its Wayland socket and its IPC socket; their names in wayland_display
# and wayland_swaysock.
wayland_display=
wayland_swaysock=
wayland_sockets_made() {
  pikrim_alive "$wayland_sway_pid" ||
    e2e_fail "sway ended at its start: $(tail -n 3 "$E2E_OUT/sway.log")"
  local socket
  for socket in "$wayland_runtime"/wayland-* "$wayland_runtime"/sway-ipc.*.sock; do
    [[ -S $socket ]] || continue
    case $socket in
      */wayland-*) wayland_display=${socket##*/} ;;
      *) wayland_swaysock=$socket ;;
    esac
  done
  [[ -n $wayland_display && -n $wayland_swaysock ]]
}

# wayland_run SECONDS COMMAND...: runs the command as the user in the compositor's session, for
# at most SECONDS.
wayland_run() {
  local seconds=$1
  shift
  x11_user_prefix_set
  timeout "$seconds" "${x11_user_prefix[@]}" "$@"
}

wayland_swaymsg() {
  wayland_run 5 swaymsg "$@"
}

# wayland_outputs: one line per active output: "NAME WIDTHxHEIGHT SCALE X Y", its mode in
# pixels, its scale and its place in the layout, in logical pixels.
wayland_outputs() {
  wayland_swaymsg -r -t get_outputs | python3 -c '
import json, sys
for o in json.load(sys.stdin):
    if o["active"]:
        m, r = o["current_mode"], o["rect"]
        print("%s %dx%d %g %d %d" % (o["name"], m["width"], m["height"], o["scale"], r["x"], r["y"]))
'
}

# wayland_outputs_are LINES: whether the active outputs' names, modes and scales are these
# ("NAME WIDTHxHEIGHT SCALE" a line, in sway's order).
wayland_outputs_are() {
  [[ $(wayland_outputs 2>/dev/null | cut -d ' ' -f 1-3) == "$1" ]]
}

# wayland_output_set OUTPUT scale N | mode WIDTHxHEIGHT: changes the output and waits until sway
# reports it so.
wayland_output_set() {
  local output=$1 what=$2 value=$3
  wayland_swaymsg output "$output" "$what" "$value" >>"$E2E_OUT/swaymsg.log" ||
    e2e_fail "swaymsg output $output $what $value failed"
  pikrim_wait_until 5 wayland_output_has "$output" "$what" "$value" ||
    e2e_fail "$output's $what is not $value: $(wayland_outputs | tr '\n' ';')"
}

wayland_output_has() {
  local field
  [[ $2 == scale ]] && field=3 || field=2
  [[ $(wayland_outputs | awk -v name="$1" -v f="$field" '$1 == name { print $f }') == "$3" ]]
}

# --- the seat's pointer and keyboard ----------------------------------------------------------

# wayland_start_input: wl_test_input as the user on the seat, reading its commands from a FIFO
# the shell keeps open (read and write, so opening it never waits), its answers in
# $E2E_OUT/input.log; waits until it is ready.
wayland_start_input() {
  local fifo=$x11_user_home/input.fifo
  wayland_input_log=$E2E_OUT/input.log
  mkfifo "$fifo"
  x11_user_prefix_set
  "${x11_user_prefix[@]}" "$x11_prefix/bin/wl_test_input" <"$fifo" >"$wayland_input_log" 2>&1 &
  wayland_input_pid=$!
  exec {wayland_input_fd}<>"$fifo"
  pikrim_wait_until 10 wayland_input_said ready ||
    e2e_fail "wl_test_input was not ready within 10 s: $(tail -n 1 "$wayland_input_log")"
}

# wayland_input_said WORD: whether the input client's last line is WORD; fails when it has ended.
wayland_input_said() {
  [[ $(tail -n 1 "$wayland_input_log") == "$1" ]] && return 0
  pikrim_alive "$wayland_input_pid" || e2e_fail "wl_test_input ended: $(tail -n 1 "$wayland_input_log")"
  return 1
}

# wayland_input COMMAND...: sends a command line to the input client and waits up to 5 s for its
# answer; fails unless it is "done".
wayland_input() {
  local lines answer
  lines=$(wc -l <"$wayland_input_log")
  echo "$*" >&"$wayland_input_fd"
  pikrim_wait_until 5 wayland_input_answered "$lines" ||
    e2e_fail "wl_test_input did not answer \"$*\" within 5 s"
  answer=$(sed -n "$((lines + 1))p" "$wayland_input_log")
  [[ $answer == "done" ]] || e2e_fail "wl_test_input: $*: $answer"
}

wayland_input_answered() {
  (($(wc -l <"$wayland_input_log") > $1)) && return 0
  pikrim_alive "$wayland_input_pid" || e2e_fail "wl_test_input ended: $(tail -n 1 "$wayland_input_log")"
  return 1
}

# wayland_move X Y: the pointer to (X, Y) of the layout, in logical pixels.
wayland_move() {
  wayland_input move "$1" "$2"
}

# wayland_click [left|middle|right]
wayland_click() {
  wayland_input click "${1:-left}"
}

# wayland_key NAME: a press and a release of the key of that xkb keysym, on our keyboard.
wayland_key() {
  wayland_input key "$1"
}

# wayland_wtype ARG...: wtype's keys (`-k Escape`, a text), on a keyboard of its own.
wayland_wtype() {
  wayland_run 5 wtype "$@" >>"$E2E_OUT/wtype.log" 2>&1 || e2e_fail "wtype $* failed"
}

# --- pictures ---------------------------------------------------------------------------------

# wayland_screenshot NAME [GRIM_ARG...]: saves the whole layout (or what the arguments choose:
# `-o OUTPUT`, `-c` with the cursor) as $E2E_OUT/NAME.png and prints its path. The picture has no
# alpha channel: what lies outside every output of the layout is black.
wayland_screenshot() {
  local file=$E2E_OUT/$1.png
  shift
  if ! wayland_run 10 grim "$@" - | convert png:- -alpha off "$file"; then
    echo "grim $* failed" >&2
    return 1
  fi
  echo "$file"
}

# wayland_grid_area WIDTHxHEIGHT [X Y]: the grid's rectangle (WIDTHxHEIGHT+X+Y) at the defaults
# (cells of 38: icons of 32 with a spacing of 3) in a picture of an output of that many pixels at
# (X, Y) of the picture: as many whole cells as fit, centred.
wayland_grid_area() {
  local width=${1%x*} height=${1#*x} x=${2:-0} y=${3:-0} cell=38
  local grid_w=$((width / cell * cell)) grid_h=$((height / cell * cell))
  echo "${grid_w}x${grid_h}+$((x + (width - grid_w) / 2))+$((y + (height - grid_h) / 2))"
}

# wayland_all_black FILE [AREA]: whether every pixel (of AREA) is black, as an output without the
# grid shows under pikrim (the desktop without it is grey).
wayland_all_black() {
  local crop=() colours
  [[ -z ${2:-} ]] || crop=(-crop "$2" +repage)
  colours=$(convert "$1" "${crop[@]}" -format '%c' histogram:info:)
  [[ $(wc -l <<<"$colours") == 1 && $colours == *'#000000'* ]]
}

# wayland_shows_pikrim FILE: whether the pixel at (1, 1) is black: pikrim's surface covers the
# desktop's grey there.
wayland_shows_pikrim() {
  x11_pixel_is "$1" 1 1 000000
}

wayland_shows_desktop() {
  x11_pixel_is "$1" 1 1 3f3f3f
}

# --- pikrim -----------------------------------------------------------------------------------

# wayland_start_pikrim ARG...: starts the installed pikrim as the user in the compositor's
# session with the arguments, in the background; its id (the program's own) in x11_pid.
wayland_start_pikrim() {
  x11_user_prefix_set
  "${x11_user_prefix[@]}" "${wayland_pikrim_env[@]}" "$(x11_installed_pikrim)" "$@" \
    >>"$E2E_OUT/pikrim.log" 2>&1 </dev/null &
  x11_pid=$!
}

# wayland_start_program LOG COMMAND...: starts another program as the user in the compositor's
# session (swayidle), its output in $E2E_OUT/LOG; its id (the program's own) in
# wayland_program_pid, ended by the clean-up.
wayland_program_pid=
wayland_start_program() {
  local log=$E2E_OUT/$1
  shift
  x11_user_prefix_set
  "${x11_user_prefix[@]}" "$@" >>"$log" 2>&1 </dev/null &
  wayland_program_pid=$!
  x11_user_pids+=("$wayland_program_pid")
}

# wayland_pikrim_said: pikrim's last line of output, for a failure's message: " (pikrim: ...)",
# or nothing when it said nothing.
wayland_pikrim_said() {
  local said
  said=$(tail -n 1 "$E2E_OUT/pikrim.log" 2>/dev/null || true)
  [[ -z $said ]] || echo " (pikrim: $said)"
}

# wayland_wait_display SECONDS: waits until pikrim's surface covers the first output's corner.
wayland_wait_display() {
  x11_wait_screen "$1" wayland_shows_pikrim >/dev/null ||
    e2e_fail "pikrim showed nothing within $1 s$(wayland_pikrim_said)"
}

# wayland_wait_grid SECONDS WHAT: waits for a layout whose first output, of 1024 x 768, has its
# grid filled with the themes' icons and keeps it as $E2E_OUT/grid.png; fails after SECONDS of
# WHAT.
wayland_wait_grid() {
  local shot
  shot=$(x11_wait_screen "$1" x11_grid_filled) ||
    e2e_fail "the grid did not fill with icons within $1 s of $2$(wayland_pikrim_said)"
  cp "$shot" "$E2E_OUT/grid.png"
}
