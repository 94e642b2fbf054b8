#!/usr/bin/env bash
# The running Linux program's CPU use and memory: pikrim alone in a private 1920x1080 Xvfb with
# the default settings and the system's icon themes (/usr/share/icons, /usr/share/pixmaps), in a
# home of its own so nothing of the user's is read or written. The icon list is made first by a
# run that is ended once the list is written, so the measured run starts from a stored list.
#
# The phase cannot be told from outside, so the CPU time is reported over windows of time from
# the start: start-up (0 .. 5 s), the fill (5 .. 5 + FILL s; a fill lasts some 100 s at the
# defaults on this screen), then 5 s slices up to 5 + FILL + REST s, which hold the end of the
# fill and the clear sequence (in three sequences of eight it opens with a dance): the highest
# slice is the clear's figure. The X server's time is reported beside pikrim's: it reads the
# frames. Then the peak resident memory (VmHWM) against four screens of 32-bit pixels + 20 MB.
#
#   bench/pikrim_cpu.sh [FILL [REST]]      (seconds, default 40 and 110;
#                                           PIKRIM_NATIVE_BUILD: the folder holding pikrim)
#
#   percent pikrim_fill_1920x1080 2.1 (aim < 3)
#   percent Xvfb_fill_1920x1080 1.5
#   slice 45 s pikrim 2.0 Xvfb 1.4
#   ...
#   percent pikrim_clear_1920x1080 3.0 (highest slice; aim < 8)
#   kB pikrim_VmHWM 40000 (aim <= 52880)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/scripts/build.sh"
source "$here/scripts/xvfb.sh"

fill=${1:-40}
rest=${2:-110}
build=${PIKRIM_NATIVE_BUILD:-$(pikrim_build_dir native)}
program=$build/pikrim
[[ -x $program ]] || {
  echo "pikrim is not built ($program)" >&2
  exit 1
}

home=$(mktemp -d "${TMPDIR:-/tmp}/pikrim-bench.XXXXXX")
pid=
finish() {
  [[ -n $pid ]] && pikrim_end_process "$pid"
  pikrim_xvfb_stop
  rm -rf "$home"
}
trap finish EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache
export XDG_DATA_HOME=$home/data XDG_DATA_DIRS=/usr/share
unset XSCREENSAVER_WINDOW
PIKRIM_XVFB_SCREEN=1920x1080x24 pikrim_xvfb_start "$home"
list=$XDG_CACHE_HOME/pikrim/ピクリム.pth

# Clock ticks of user and system time the process PID has used.
cpu_ticks() {
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}

percent() {
  awk -v t="$1" -v hz="$(getconf CLK_TCK)" -v s="$2" 'BEGIN { printf "%.1f", 100 * t / hz / s }'
}

# The pointer is parked first: a movement ends the display.
timeout 5 xdotool mousemove 3 3 || true
"$program" >"$home/scan.log" 2>&1 </dev/null &
pid=$!
pikrim_wait_until 120 test -s "$list" || {
  echo "no icon list within 120 s (see the scan's output: $(cat "$home/scan.log"))" >&2
  exit 1
}
pikrim_end_process "$pid"
echo "icons $(($(stat -c %s "$list") / 255)) listed"

"$program" >"$home/run.log" 2>&1 </dev/null &
pid=$!
x0=$(cpu_ticks "$pikrim_xvfb_pid")
p0=0
window_cpu=
# window SECONDS: sleeps, then sets window_cpu to "PIKRIM XVFB", the shares of one core each
# used in that time.
window() {
  local p1 x1
  sleep "$1"
  pikrim_alive "$pid" || {
    echo "pikrim ended (its output: $(cat "$home/run.log"))" >&2
    exit 1
  }
  p1=$(cpu_ticks "$pid")
  x1=$(cpu_ticks "$pikrim_xvfb_pid")
  window_cpu="$(percent $((p1 - p0)) "$1") $(percent $((x1 - x0)) "$1")"
  p0=$p1
  x0=$x1
}
report() {
  local name=$1 aim=${2:+ (aim < $2)}
  read -r p x <<<"$window_cpu"
  echo "percent pikrim_${name}_1920x1080 $p$aim"
  echo "percent Xvfb_${name}_1920x1080 $x"
}
window 5
report startup
window "$fill"
report fill 3
highest="0 0"
for ((at = 5 + fill + 5; at <= 5 + fill + rest; at += 5)); do
  window 5
  read -r p x <<<"$window_cpu"
  echo "slice $at s pikrim $p Xvfb $x"
  awk -v a="$p" -v b="${highest% *}" 'BEGIN { exit !(a > b) }' && highest=$window_cpu
done
window_cpu=$highest
report clear "8 (the highest slice)"

peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
aim=$((4 * 1920 * 1080 * 4 / 1024 + 20 * 1024))
echo "kB pikrim_VmHWM $peak (aim <= $aim: four screens plus 20 MB)"
