#!/usr/bin/env bash
# Every phase of every fill and clear beside the floor of its own presentation. Run k plays fill
# k and clear sequence k (-fill k -clear k) with the default settings and the system's icon
# themes, in a home of its own, and records every frame it presents (PIKRIM_FRAME_RECORD); once
# its second cycle begins it is ended, and pikrim-replay presents the same rectangles of the
# recorded frames again, at the same moments and through the same host, rewriting them by a
# fill and composing nothing. The CPU shares of pikrim and of the server showing its frames (Xvfb,
# or sway) are sampled through both, and bench/phase_floors.py sets each phase of the run beside
# the same stretch of its replay: the ratio of the two programs' and servers' shares together
# (aim <= 1.2), of the programs' alone, the one-minute load through each, and pikrim's VmHWM
# at the phase's end.
#
#   bench/phase_floors.sh [x11|wayland] [WxH] [ROUNDS]
#       (default x11 1920x1080 3; wayland runs headless sway as the e2e cases' ordinary user, so
#        it needs root; PIKRIM_NATIVE_BUILD: the folder holding pikrim and pikrim-replay;
#        PHASE_RUNS: the runs, default "1 2 3 4 5 6 7 8"; PHASE_OUT: where the records, samples
#        and table.md are kept, default a new folder under /tmp)
#
#   | run | phase | s | pikrim | server | replay | server | ratio | client ratio | load | VmHWM kB |
#   | r1-k3 | VortexDance | 8.1 | 5.52 | 3.10 | 4.90 | 3.05 | 1.08 | 1.13 | 0.31/0.29 | 44552 |
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/scripts/build.sh"
host=${1:-x11}
size=${2:-1920x1080}
rounds=${3:-3}
runs=${PHASE_RUNS:-1 2 3 4 5 6 7 8}
export PIKRIM_NATIVE_BUILD=${PIKRIM_NATIVE_BUILD:-$(pikrim_build_dir native)}
for program in pikrim pikrim-replay; do
  [[ -x $PIKRIM_NATIVE_BUILD/$program ]] || {
    echo "$program is not built ($PIKRIM_NATIVE_BUILD/$program)" >&2
    exit 1
  }
done
out=${PHASE_OUT:-$(mktemp -d /tmp/pikrim-phases.XXXXXX)}
mkdir -p "$out"
chmod 777 "$out"
sampler=$here/bench/phase_floors.py

case $host in
  x11)
    source "$here/bench/cpu_share.sh"
    cpu_private_xvfb "$size"
    server=$pikrim_xvfb_pid
    list=$XDG_CACHE_HOME/pikrim/ピクリム.pth
    pikrim=$PIKRIM_NATIVE_BUILD/pikrim
    replay=$PIKRIM_NATIVE_BUILD/pikrim-replay
    timeout 5 xdotool mousemove 3 3 || true
    # start LOG [VARIABLE=VALUE...] PROGRAM ARGUMENT...: sets pid.
    start() {
      local log=$1
      shift
      env "$@" >"$log" 2>&1 </dev/null &
      pid=$!
    }
    ;;
  wayland)
    export E2E_OUT=$out/logs
    source "$here/tests/e2e/lib.sh"
    source "$here/tests/e2e/x11_lib.sh"
    source "$here/tests/e2e/wayland_lib.sh"
    wayland_start_sway "$size"
    server=$wayland_sway_pid
    install -m 755 "$PIKRIM_NATIVE_BUILD/pikrim-replay" "$x11_prefix/bin/pikrim-replay"
    wayland_move 4 300
    list=$x11_user_home/.cache/pikrim/ピクリム.pth
    pikrim=$(x11_installed_pikrim)
    replay=$x11_prefix/bin/pikrim-replay
    pid=
    start() {
      local log=$1
      shift
      x11_user_prefix_set
      "${x11_user_prefix[@]}" "$@" >"$log" 2>&1 </dev/null &
      pid=$!
      x11_user_pids+=("$pid")
    }
    ;;
  *)
    echo "usage: bench/phase_floors.sh [x11|wayland] [WxH] [ROUNDS]" >&2
    exit 2
    ;;
esac

# The icon list first, so every run starts from a stored one.
start "$out/scan.log" "$pikrim" -fullscreen
pikrim_wait_until 120 test -s "$list" || {
  echo "no icon list within 120 s (see $out/scan.log)" >&2
  exit 1
}
pikrim_end_process "$pid"
pid=
echo "icons $(($(stat -c %s "$list") / 255)) listed; $host $size, $rounds rounds, in $out"

# Whether the record holds a frame of the second cycle.
second_cycle() {
  awk 'NR > 1 && $2 > 1 { found = 1; exit } END { exit !found }' "$1" 2>/dev/null
}

# Whether the process PID has ended (it may wait to be reaped).
ended() {
  [[ ! -e /proc/$1/stat ]] || [[ $(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) == Z ]]
}

# measure NAME LIMIT_SECONDS COMMAND...: samples the program just started (pid) into NAME.samples
# until COMMAND succeeds or the program ends, then ends it.
measure() {
  local name=$1 limit=$2 sampler_pid
  shift 2
  python3 "$sampler" sample "$pid" "$server" "$name.samples" &
  sampler_pid=$!
  pikrim_wait_until "$limit" "$@" || echo "$(basename "$name"): stopped after $limit s" >&2
  pikrim_end_process "$pid"
  pid=
  wait "$sampler_pid" || true
}

run_done() {
  second_cycle "$name.rec" || ended "$pid"
}

for round in $(seq 1 "$rounds"); do
  for k in $runs; do
    name=$out/r$round-k$k
    start "$name.log" PIKRIM_FRAME_RECORD="$name.rec" "$pikrim" -fullscreen -fill "$k" -clear "$k"
    measure "$name" 900 run_done
    start "$name.replay" "$replay" "$name.rec"
    measure "$name.replay" 900 ended "$pid"
    echo "r$round k$k done"
  done
done
python3 "$sampler" table "$out" | tee "$out/table.md"
