#!/usr/bin/env bash
# The running saver's CPU use: Pikrim.scr /s under Wine in a 1920x1080 Xvfb at the default pace
# (4) and pause (40 ms), with Wine's own libraries as icons; after a settling time, the CPU time
# the program's process spends in SECONDS (default 30) of wall time, as a share of one core.
# Wine's server and the X server are reported beside it: they present the frames.
# Then the same drawing natively: pikrim-render in real time for as many frames
# as the saver draws in SECONDS at the default pause.
#
#   bench/saver_cpu.sh [SECONDS]     (PIKRIM_WIN32_BUILD: the folder holding Pikrim.scr,
#                                     PIKRIM_NATIVE_BUILD: the one holding pikrim-render)
#
#   percent PikrimScr_1920x1080 7.9
#   percent PikrimRender_1920x1080 1.2
source "$(dirname "$0")/../tests/e2e/lib.sh"
source "$(dirname "$0")/../tests/e2e/display_lib.sh"

seconds=${1:-30}
settle=5

# The display's screen is 1920x1080 here, not the cases' 1024x768.
pikrim_xvfb_start() {
  local logdir=$1
  local number_file=$logdir/xvfb.display
  : >"$number_file"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset \
    3>"$number_file" >"$logdir/xvfb.log" 2>&1 </dev/null &
  pikrim_xvfb_pid=$!
  pikrim_wait_until 10 test -s "$number_file" || return 1
  DISPLAY=:$(head -n 1 "$number_file")
  export DISPLAY
}

# Clock ticks of user and system time the process PID has used.
cpu_ticks() {
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# The id of the wineserver of our prefix (other prefixes may have their own), or nothing.
our_wineserver() {
  local pid
  for pid in $(pgrep wineserver || true); do
    if { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX"; then
      echo "$pid"
      return
    fi
  done
}

percent() {
  awk -v t="$1" -v hz="$(getconf CLK_TCK)" -v s="$2" 'BEGIN { printf "%.1f", 100 * t / hz / s }'
}

e2e_start_wine
display_setting icon_Fast ' 4'
display_setting pc_spec ' 40'
display_setting BGM ' 0'
display_icon_list
display_start /s
sleep "$settle"
e2e_scr_running || e2e_fail "Pikrim.scr ended during the settling time"
[[ $(tr '\0' ' ' <"/proc/$e2e_program_pid/cmdline") == *Pikrim.scr* ]] ||
  e2e_fail "process $e2e_program_pid is not Pikrim.scr"
server=$(our_wineserver)
program0=$(cpu_ticks "$e2e_program_pid")
server0=$([[ -n $server ]] && cpu_ticks "$server" || echo 0)
x0=$(cpu_ticks "$pikrim_xvfb_pid")
sleep "$seconds"
e2e_scr_running || e2e_fail "Pikrim.scr ended during the measurement"
program1=$(cpu_ticks "$e2e_program_pid")
server1=$([[ -n $server ]] && cpu_ticks "$server" || echo 0)
x1=$(cpu_ticks "$pikrim_xvfb_pid")
echo "percent PikrimScr_1920x1080 $(percent $((program1 - program0)) "$seconds")"
echo "percent Wineserver_1920x1080 $(percent $((server1 - server0)) "$seconds")"
echo "percent Xvfb_1920x1080 $(percent $((x1 - x0)) "$seconds")"
shot=$(e2e_screenshot saver_cpu)
echo "screenshot $shot"

render=${PIKRIM_NATIVE_BUILD:-$(pikrim_build_dir native)}/pikrim-render
if [[ -x $render ]]; then
  line=$("$render" --screen 1920x1080 --real-time --frames $((seconds * 1000 / 42)) | grep '^cpu ')
  echo "percent PikrimRender_1920x1080 $(awk '{ print $2 }' <<<"$line")"
fi
