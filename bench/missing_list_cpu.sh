#!/usr/bin/env bash
# The running Linux program's CPU use over an icon list whose files are all gone (an unplugged
# disk, a deleted Wine prefix): pikrim in a private 1024x768 Xvfb, in a home of its own, over a
# list of N records naming missing PNG files, noted as made at this screen's scale so it is not
# scanned anew. The feed waits between the passes that draw nothing, nineteen times a pass's
# own length, so its share should stay under a tenth of a core. Each size is measured over
# MEASURE_SECONDS (default 60) after a first pass, beside the X server's share.
#
#   bench/missing_list_cpu.sh [N...]     (default 20000 1000000; PIKRIM_NATIVE_BUILD, MEASURE_SECONDS)
#
#   records 20000: pikrim 2.1 % of a core over 40 s (aim < 10), Xvfb 0.0 %
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/scripts/build.sh"
source "$here/scripts/xvfb.sh"

build=${PIKRIM_NATIVE_BUILD:-$(pikrim_build_dir native)}
seconds=${MEASURE_SECONDS:-60}
(($# > 0)) || set -- 20000 1000000
work=$(mktemp -d "${TMPDIR:-/tmp}/pikrim-bench.XXXXXX")
pid=
finish() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  pikrim_xvfb_stop
  rm -rf "$work"
}
trap finish EXIT
pikrim_xvfb_start "$work"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_CACHE_HOME=$work/home/cache
export XDG_DATA_HOME=$work/home/data XDG_DATA_DIRS=$work/home/system
unset WINEPREFIX XSCREENSAVER_WINDOW
mkdir -p "$XDG_CACHE_HOME/pikrim" "$XDG_DATA_DIRS"
list=$XDG_CACHE_HOME/pikrim/ピクリム.pth
ticks=$(getconf CLK_TCK)
cpu_of() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

for records in "$@"; do
  python3 -c '
import sys
with open(sys.argv[1], "wb") as out:
    for n in range(int(sys.argv[2])):
        out.write(("/gone/disk/icon%07d.png" % n).ljust(255).encode())
' "$list" "$records"
  echo 96 >"$list.dpi"
  "$build/pikrim" -fullscreen >"$work/pikrim.log" 2>&1 </dev/null &
  pid=$!
  # The notice follows the first pass.
  pikrim_wait_until 120 grep -q 'icon list can be shown' "$work/pikrim.log"
  pikrim_before=$(cpu_of "$pid")
  xvfb_before=$(cpu_of "$pikrim_xvfb_pid")
  sleep "$seconds"
  pikrim_used=$(($(cpu_of "$pid") - pikrim_before))
  xvfb_used=$(($(cpu_of "$pikrim_xvfb_pid") - xvfb_before))
  awk -v n="$records" -v p="$pikrim_used" -v x="$xvfb_used" -v t="$ticks" -v s="$seconds" \
    'BEGIN { printf "records %d: pikrim %.1f %% of a core over %d s (aim < 10), Xvfb %.1f %%\n",
             n, 100 * p / (t * s), s, 100 * x / (t * s) }'
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
done
