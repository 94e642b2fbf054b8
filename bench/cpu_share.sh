# The shares of a core that a program and the server showing its frames (the X server, the
# Wayland compositor) use over stretches of a run, and its peak memory: the helpers of the Linux
# program's CPU benchmarks. A mark is one point of a run: "MS PROGRAM_TICKS SERVER_TICKS".

cpu_hz=$(getconf CLK_TCK)

# Clock ticks of user and system time the process PID has used.
cpu_ticks() {
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# The peak resident memory (VmHWM) of the process PID, in kB.
cpu_peak_kb() {
  awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"
}

cpu_now_ms() {
  local t=${EPOCHREALTIME/./}
  echo $((t / 1000))
}

# cpu_percent TICKS MS: the share of one core.
cpu_percent() {
  awk -v t="$1" -v hz="$cpu_hz" -v ms="$2" 'BEGIN { printf "%.1f", 100000 * t / hz / ms }'
}

# cpu_mark PID SERVER_PID: the mark of now.
cpu_mark() {
  echo "$(cpu_now_ms) $(cpu_ticks "$1") $(cpu_ticks "$2")"
}

# cpu_shares FROM TO: "PROGRAM SERVER SECONDS": both shares of one core between two marks, and
# the seconds between them.
cpu_shares() {
  local t0 p0 s0 t1 p1 s1
  read -r t0 p0 s0 <<<"$1"
  read -r t1 p1 s1 <<<"$2"
  echo "$(cpu_percent $((p1 - p0)) $((t1 - t0))) $(cpu_percent $((s1 - s0)) $((t1 - t0)))" \
    "$(awk -v ms=$((t1 - t0)) 'BEGIN { printf "%.1f", ms / 1000 }')"
}

# cpu_report PROGRAM SERVER NAME FROM TO [AIM]: the lines "percent PROGRAM_NAME SHARE over
# SECONDS s (aim < AIM)" and "percent SERVER_NAME SHARE" of the stretch between two marks.
cpu_report() {
  local program server seconds aim=${6:+ (aim < $6)}
  read -r program server seconds <<<"$(cpu_shares "$4" "$5")"
  echo "percent ${1}_$3 $program over $seconds s$aim"
  echo "percent ${2}_$3 $server"
}

# cpu_await_shares PID SERVER_PID PROGRAM_PERCENT SERVER_PERCENT SECONDS [WINDOW]: waits until
# over the last WINDOW seconds (default 1) the program's share reaches PROGRAM_PERCENT and the
# server's SERVER_PERCENT (0: either share), as they do when a dance changes the whole screen in
# every frame; prints the mark WINDOW seconds before (where the lighter phase ended) and the mark
# then, one a line. Fails after SECONDS, or when the program has ended.
cpu_await_shares() {
  local marks=$((4 * ${6:-1} + 1)) window=() m from to program server
  local deadline=$(($(cpu_now_ms) + $5 * 1000))
  while (($(cpu_now_ms) < deadline)); do
    pikrim_alive "$1" || {
      echo "the program ended before the shares reached $3 % and $4 %" >&2
      return 1
    }
    m=$(cpu_mark "$1" "$2")
    window+=("$m")
    ((${#window[@]} > marks)) && window=("${window[@]:1}")
    if ((${#window[@]} == marks)); then
      read -ra from <<<"${window[0]}"
      read -ra to <<<"$m"
      program=$(cpu_percent $((to[1] - from[1])) $((to[0] - from[0])))
      server=$(cpu_percent $((to[2] - from[2])) $((to[0] - from[0])))
      if awk -v p="$program" -v s="$server" -v a="$3" -v b="$4" \
        'BEGIN { exit !(p >= a && s >= b) }'; then
        printf '%s\n%s\n' "${window[0]}" "$m"
        return 0
      fi
    fi
    sleep 0.25
  done
  echo "the shares did not reach $3 % and $4 % within $5 s" >&2
  return 1
}

# cpu_private_xvfb WxH: a home of the program's own, so nothing of the user's is read or written,
# and a private Xvfb of that size as DISPLAY; at exit both go, and the process $pid if set.
cpu_private_xvfb() {
  source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"
  home=$(mktemp -d "${TMPDIR:-/tmp}/pikrim-bench.XXXXXX")
  pid=
  trap cpu_private_finish EXIT
  export HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache
  export XDG_DATA_HOME=$home/data XDG_DATA_DIRS=/usr/share
  unset XSCREENSAVER_WINDOW WINEPREFIX WAYLAND_DISPLAY
  PIKRIM_XVFB_SCREEN=${1}x24 pikrim_xvfb_start "$home"
}

cpu_private_finish() {
  [[ -n $pid ]] && pikrim_end_process "$pid"
  pikrim_xvfb_stop
  rm -rf "$home"
}
