#!/usr/bin/env bash
# The running Linux program's CPU use and memory: pikrim alone in a private 1920x1080 Xvfb with
# the default settings and the system's icon themes (/usr/share/icons, /usr/share/pixmaps), in a
# home of its own so nothing of the user's is read or written. The icon list is made first by a
# run that is ended once the list is written, so the measured runs start from a stored list.
#
# Three runs, one for each clear sequence that opens with a dance, each forced with -clear and
# with the spiral fill forced before it (-fill 1), all at the default pace and pause (a quicker
# pace would reach the dance sooner, but its frames would be fewer and the fill's rate of icon
# decoding higher, so none is used):
#   clear 1: the ring dance's figures 1 and 2 (322 frames), clear 2: figures 3 and 4 (322),
#   clear 3: the vortex dance (201 frames).
# Each run reports the start-up (0 .. 5 s), the fill (5 s .. its end) and the dance. The fill
# draws only the icons in flight and the dance the whole screen in every frame, so the dance
# begins where the X server's share over the last second first reaches DANCE_XVFB percent; the
# second before it ends the fill. The dance is measured from there for its frames times the
# pause (40 ms each): every frame takes at least its pause, so that stretch lies within the
# dance. The X server's time is reported beside pikrim's: it reads the frames. The peak
# resident memory (VmHWM) is read after every phase, which shows the phase that set it, against
# four screens of 32-bit pixels + 20 MB. The three runs take some five minutes.
#
#   bench/pikrim_cpu.sh           (PIKRIM_NATIVE_BUILD: the folder holding pikrim;
#                                  DANCE_XVFB: default 4)
#
#   icons 1025 listed
#   percent pikrim_startup_clear1 3.8 over 5.0 s
#   percent Xvfb_startup_clear1 1.4
#   percent pikrim_fill_clear1 3.0 over 67.3 s (aim < 3)
#   percent Xvfb_fill_clear1 0.9
#   percent pikrim_dance_clear1 10.1 over 12.9 s (aim < 8)
#   percent Xvfb_dance_clear1 7.8
#   kB pikrim_VmHWM_clear1 40696 after start-up, 44552 after the fill, 44552 after the dance
#   ...
#   kB pikrim_VmHWM 44936 (the highest; aim <= 52880: four screens plus 20 MB)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/scripts/build.sh"
source "$here/bench/cpu_share.sh"

build=${PIKRIM_NATIVE_BUILD:-$(pikrim_build_dir native)}
program=$build/pikrim
dance_xvfb=${DANCE_XVFB:-4}
[[ -x $program ]] || {
  echo "pikrim is not built ($program)" >&2
  exit 1
}

cpu_private_xvfb 1920x1080
list=$XDG_CACHE_HOME/pikrim/ピクリム.pth

alive_or_fail() {
  pikrim_alive "$pid" || {
    echo "pikrim ended (its output: $(cat "$home/run.log"))" >&2
    exit 1
  }
}

# A point of the run: its time and both processes' ticks.
mark() {
  alive_or_fail
  cpu_mark "$pid" "$pikrim_xvfb_pid"
}

# report NAME FROM TO [AIM]: the shares of one core between two marks.
report() {
  cpu_report pikrim Xvfb "$@"
}

# The pointer is parked first: a movement ends the display.
timeout 5 xdotool mousemove 3 3 || true
"$program" -fullscreen >"$home/scan.log" 2>&1 </dev/null &
pid=$!
pikrim_wait_until 120 test -s "$list" || {
  echo "no icon list within 120 s (see the scan's output: $(cat "$home/scan.log"))" >&2
  exit 1
}
pikrim_end_process "$pid"
echo "icons $(($(stat -c %s "$list") / 255)) listed"

highest=0
# The dance's frames at the default pace 4 (40 frames a leg) and pause of 40 ms.
for run in "1 322" "2 322" "3 201"; do
  read -r clear frames <<<"$run"
  "$program" -fullscreen -fill 1 -clear "$clear" >"$home/run.log" 2>&1 </dev/null &
  pid=$!
  start=$(mark)
  sleep 5
  up=$(mark)
  report "startup_clear$clear" "$start" "$up"
  peaks="$(cpu_peak_kb "$pid") after start-up"
  { read -r filled && read -r dance; } < \
    <(cpu_await_shares "$pid" "$pikrim_xvfb_pid" 0 "$dance_xvfb" 300) ||
    exit 1
  report "fill_clear$clear" "$up" "$filled" 3
  peaks+=", $(cpu_peak_kb "$pid") after the fill"
  sleep "$(awk -v f="$frames" 'BEGIN { printf "%.2f", f * 0.040 }')"
  report "dance_clear$clear" "$dance" "$(mark)" 8
  peak=$(cpu_peak_kb "$pid")
  echo "kB pikrim_VmHWM_clear$clear $peaks, $peak after the dance"
  ((peak > highest)) && highest=$peak
  pikrim_end_process "$pid"
  pid=
done

aim=$((4 * 1920 * 1080 * 4 / 1024 + 20 * 1024))
echo "kB pikrim_VmHWM $highest (the highest; aim <= $aim: four screens plus 20 MB)"
