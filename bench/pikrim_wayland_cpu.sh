#!/usr/bin/env bash
# The Linux program's CPU use and memory under Wayland, beside the floor of presenting alone:
# headless sway (the pixman renderer, run as the e2e cases' ordinary user by tests/e2e's
# wayland_lib.sh, so this needs root) with one output of 1920x1080, and pikrim -fullscreen on it
# with the default settings and the system's icon themes, in a home of its own.
#
# The floor first: wayland_present_floor maps a layer surface over the output and, at pikrim's
# default pause (40 ms), rewrites a tenth of a wl_shm buffer (a band of rows, as a fill changes a
# little of the screen) or, in a second run, all of it (as a dance redraws every pixel), damages
# what it wrote and commits. Each run lasts FLOOR_SECONDS and is measured from its second second
# to its last.
# Then pikrim, as bench/pikrim_cpu.sh runs it: the icon list is made by a run ended once the list
# is written; then three runs with the spiral fill (-fill 1) and each clear sequence that opens
# with a dance (-clear 1, 2, 3), at the default pace and pause, each reporting the start-up
# (0 .. 5 s), the fill (5 s .. its end) and the dance's frames (322, 322 and 201 times the
# pause). The dance redraws the whole screen in every frame and the fill only the icons in
# flight, so the dance begins where, over the last two seconds, pikrim's share first reaches
# DANCE_PIKRIM percent while sway's reaches DANCE_SWAY percent, by default halfway between its
# shares under the floor's tenth and whole; the two seconds before end the fill. Neither share
# alone will do: pixman composites a whole frame cheaply, so sway's grows by a point of a core
# or so, in ticks of a hundredth of a second, and pikrim's rises for a while in a fill that
# decodes many icons.
# sway's share is reported beside each program's, as it shows the frames; the ratios set pikrim's
# and sway's shares together against the floor's with sway's: the fill against the tenth, the
# dance against the whole (aim <= 1.2). Last pikrim's peak resident memory (VmHWM) after each
# phase and the highest against four screens of 32-bit pixels plus 20 MB (52,880 kB). The whole
# takes some five minutes.
#
#   bench/pikrim_wayland_cpu.sh      (as root; PIKRIM_NATIVE_BUILD: the folder holding pikrim,
#                                     wl_test_input and bench/wayland_present_floor;
#                                     DANCE_PIKRIM: default 5; DANCE_SWAY: see above;
#                                     FLOOR_SECONDS: default 10)
#
#   percent floor_tenth 0.5 over 8.0 s
#   percent sway_tenth 0.9
#   percent floor_whole 2.5 over 8.0 s
#   percent sway_whole 3.2
#   percent dance_from pikrim 5, sway 2.1
#   icons 383 listed
#   percent pikrim_startup_clear1 2.2 over 5.0 s
#   percent sway_startup_clear1 1.2
#   percent pikrim_fill_clear1 1.4 over 63.9 s (aim < 3)
#   percent sway_fill_clear1 1.1
#   percent pikrim_dance_clear1 8.9 over 12.9 s (aim < 8)
#   percent sway_dance_clear1 2.9
#   ratio fill_over_floor_tenth_clear1 1.79 (aim <= 1.2)
#   ratio dance_over_floor_whole_clear1 2.07 (aim <= 1.2)
#   kB pikrim_VmHWM_clear1 49712 after start-up, 61684 after the fill, 61684 after the dance
#   ...
#   kB pikrim_VmHWM 61792 (the highest; aim <= 52880: four screens plus 20 MB)
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/tests/e2e/lib.sh"
source "$here/tests/e2e/x11_lib.sh"
source "$here/tests/e2e/wayland_lib.sh"
source "$here/bench/cpu_share.sh"

dance_pikrim=${DANCE_PIKRIM:-5}
floor_seconds=${FLOOR_SECONDS:-10}
floor=$PIKRIM_NATIVE_BUILD/bench/wayland_present_floor
[[ -x $floor ]] || e2e_fail "wayland_present_floor is not built ($floor)"

wayland_start_sway 1920x1080
sway=$wayland_sway_pid
install -m 755 "$floor" "$x11_prefix/bin/wayland_present_floor"
# The pointer rests where it is: a movement would end the display.
wayland_move 4 300

# ratio NAME FROM TO FLOOR_FROM FLOOR_TO: the program's and sway's shares together between two
# marks over the floor's and sway's between two others.
ratio() {
  local program server floor_program floor_server
  read -r program server _ <<<"$(cpu_shares "$2" "$3")"
  read -r floor_program floor_server _ <<<"$(cpu_shares "$4" "$5")"
  awk -v name="$1" -v a="$program" -v b="$server" -v c="$floor_program" -v d="$floor_server" \
    'BEGIN { printf "ratio %s %.2f (aim <= 1.2)\n", name, (c + d > 0 ? (a + b) / (c + d) : 0) }'
}

# floor_marks PART: runs the floor and sets floor_from and floor_to to its marks.
floor_from=
floor_to=
floor_marks() {
  local pid
  x11_user_prefix_set
  "${x11_user_prefix[@]}" "$x11_prefix/bin/wayland_present_floor" "$1" "$floor_seconds" \
    >>"$E2E_OUT/floor.log" 2>&1 </dev/null &
  pid=$!
  sleep 1
  floor_from=$(cpu_mark "$pid" "$sway")
  sleep $((floor_seconds - 2))
  floor_to=$(cpu_mark "$pid" "$sway")
  wait "$pid" || e2e_fail "wayland_present_floor $1 failed: $(tail -n 1 "$E2E_OUT/floor.log")"
  cpu_report floor sway "$1" "$floor_from" "$floor_to"
}

floor_marks tenth
tenth_from=$floor_from tenth_to=$floor_to
floor_marks whole
whole_from=$floor_from whole_to=$floor_to
read -r _ tenth_sway _ <<<"$(cpu_shares "$tenth_from" "$tenth_to")"
read -r _ whole_sway _ <<<"$(cpu_shares "$whole_from" "$whole_to")"
halfway=$(awk -v a="$tenth_sway" -v b="$whole_sway" 'BEGIN { printf "%.1f", (a + b) / 2 }')
dance_sway=${DANCE_SWAY:-$halfway}
echo "percent dance_from pikrim $dance_pikrim, sway $dance_sway"

# A point of a run of pikrim.
mark() {
  x11_running || e2e_fail "pikrim ended$(wayland_pikrim_said)"
  cpu_mark "$x11_pid" "$sway"
}

list=$x11_user_home/.cache/pikrim/ピクリム.pth
listed_or_ended() {
  [[ -s $list ]] || ! x11_running
}
wayland_start_pikrim -fullscreen
pikrim_wait_until 120 listed_or_ended && [[ -s $list ]] ||
  e2e_fail "no icon list within 120 s$(wayland_pikrim_said)"
pikrim_end_process "$x11_pid"
x11_pid=
echo "icons $(($(stat -c %s "$list") / 255)) listed"

highest=0
# The dance's frames at the default pace 4 (40 frames a leg) and pause of 40 ms.
for run in "1 322" "2 322" "3 201"; do
  read -r clear frames <<<"$run"
  wayland_start_pikrim -fullscreen -fill 1 -clear "$clear"
  start=$(mark)
  sleep 5
  up=$(mark)
  cpu_report pikrim sway "startup_clear$clear" "$start" "$up"
  peaks="$(cpu_peak_kb "$x11_pid") after start-up"
  { read -r filled && read -r dance; } < \
    <(cpu_await_shares "$x11_pid" "$sway" "$dance_pikrim" "$dance_sway" 300 2) ||
    e2e_fail "no dance seen$(wayland_pikrim_said)"
  cpu_report pikrim sway "fill_clear$clear" "$up" "$filled" 3
  peaks+=", $(cpu_peak_kb "$x11_pid") after the fill"
  sleep "$(awk -v f="$frames" 'BEGIN { printf "%.2f", f * 0.040 }')"
  ended=$(mark)
  cpu_report pikrim sway "dance_clear$clear" "$dance" "$ended" 8
  ratio "fill_over_floor_tenth_clear$clear" "$up" "$filled" "$tenth_from" "$tenth_to"
  ratio "dance_over_floor_whole_clear$clear" "$dance" "$ended" "$whole_from" "$whole_to"
  peak=$(cpu_peak_kb "$x11_pid")
  echo "kB pikrim_VmHWM_clear$clear $peaks, $peak after the dance"
  ((peak > highest)) && highest=$peak
  pikrim_end_process "$x11_pid"
  x11_pid=
done

aim=$((4 * 1920 * 1080 * 4 / 1024 + 20 * 1024))
echo "kB pikrim_VmHWM $highest (the highest; aim <= $aim: four screens plus 20 MB)"
