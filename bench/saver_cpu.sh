#!/usr/bin/env bash
# The running saver's CPU use against the floor of presenting alone, under Wine in a 1920x1080
# Xvfb at the default pace (4) and pause (40 ms), with Wine's own libraries as icons.
#
# Pikrim.scr /s plays the zoom-drop fill and the ring dance in every cycle (PIKRIM_FILL and
# PIKRIM_CLEAR, a developer's switch). The fill window lies early in the fill. The fill loads
# icons, many hundreds of read calls a second (files and Wine's server), the dance none (some
# 110 a second): the dance begins when the saver's read calls fall below a quarter of the fill's
# rate, and its window starts a second later (the dance lasts 15 to 20 s). Then present_floor.exe,
# on the display's own window, picture box and frame end, presents a full-screen picture
# changing a tenth of it each frame, then one changing every pixel. Each figure is the CPU time
# spent in the window as a share of one core, with Wine's server and the X server beside it
# (they carry the frames to the screen); the ratios are the saver's share over the floor's: the
# fill against the tenth, the dance against the whole. Then the same drawing natively:
# pikrim-render in real time for the fill's and the dance's frames.
#
#   bench/saver_cpu.sh [SECONDS]     (each window's length, default 8;
#                                     PIKRIM_WIN32_BUILD: the folder holding Pikrim.scr
#                                     and present_floor.exe,
#                                     PIKRIM_NATIVE_BUILD: the one holding pikrim-render)
#
#   percent PikrimScr_fill_1920x1080 19.9 (Wineserver 3.0, Xvfb 7.2)
#   percent PikrimScr_dance_1920x1080 16.8 (Wineserver 2.0, Xvfb 6.6)
#   dance from 20.0 s
#   percent Floor_tenth_1920x1080 2.6 (Wineserver 1.1, Xvfb 1.1)
#   percent Floor_whole_1920x1080 13.4 (Wineserver 1.1, Xvfb 7.6)
#   ratio fill_over_floor 7.65 (aim <= 1.2)
#   ratio dance_over_floor 1.25 (aim <= 1.2)
#   percent PikrimRender_1920x1080 9.5
source "$(dirname "$0")/../tests/e2e/lib.sh"
source "$(dirname "$0")/../tests/e2e/display_lib.sh"

seconds=${1:-8}
settle=2
fill_from=3     # seconds after the window appeared
dance_after=1   # seconds after the dance began
dance_latest=90
export PIKRIM_XVFB_SCREEN=1920x1080x24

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

# sample PID: "PROGRAM SERVER XVFB", the ticks each has used so far.
sample() {
  local server
  server=$(our_wineserver)
  echo "$(cpu_ticks "$1") $([[ -n $server ]] && cpu_ticks "$server" || echo 0)" \
    "$(cpu_ticks "$pikrim_xvfb_pid")"
}

# shares BEFORE AFTER SECONDS: the three shares of one core between two samples.
shares() {
  local a b
  read -ra a <<<"$1"
  read -ra b <<<"$2"
  echo "$(percent $((b[0] - a[0])) "$3") $(percent $((b[1] - a[1])) "$3")" \
    "$(percent $((b[2] - a[2])) "$3")"
}

# report NAME SHARES: a line of the program's share with the servers' beside it.
report() {
  local s
  read -ra s <<<"$2"
  echo "percent ${1}_1920x1080 ${s[0]} (Wineserver ${s[1]}, Xvfb ${s[2]})"
}

# ratio NAME SAVER FLOOR: the saver's share over the floor's.
ratio() {
  awk -v name="$1" -v a="$2" -v b="$3" \
    'BEGIN { printf "ratio %s %.2f (aim <= 1.2)\n", name, (b > 0 ? a / b : 0) }'
}

# window_shares: sets measured to the shares of Pikrim.scr and the servers in the next SECONDS.
window_shares() {
  local before
  before=$(sample "$e2e_program_pid")
  sleep "$seconds"
  e2e_scr_running || e2e_fail "Pikrim.scr ended during a measurement"
  measured=$(shares "$before" "$(sample "$e2e_program_pid")" "$seconds")
}

# Read calls the process PID has made.
read_calls() {
  awk '/^syscr:/ { print $2 }' "/proc/$1/io"
}

# wait_for_dance START FILL_RATE: waits until half a second holds fewer than a quarter of the
# FILL_RATE read calls a second, and sets dance_start to its seconds after the time START.
wait_for_dance() {
  local before now
  before=$(read_calls "$e2e_program_pid")
  while :; do
    sleep 0.5
    e2e_scr_running || e2e_fail "Pikrim.scr ended before the dance"
    now=$(read_calls "$e2e_program_pid")
    dance_start=$(awk -v s="$1" -v now="$(date +%s.%N)" 'BEGIN { printf "%.1f", now - s }')
    (((now - before) * 8 < $2)) && return
    awk -v t="$dance_start" -v l="$dance_latest" 'BEGIN { exit !(t > l) }' &&
      e2e_fail "no dance within $dance_latest s"
    before=$now
  done
}

# saver_windows: runs Pikrim.scr and sets fill_shares and dance_shares.
saver_windows() {
  local start reads
  PIKRIM_FILL=8 PIKRIM_CLEAR=1
  export PIKRIM_FILL PIKRIM_CLEAR
  display_start /s
  start=$(date +%s.%N)
  unset PIKRIM_FILL PIKRIM_CLEAR
  [[ $(tr '\0' ' ' <"/proc/$e2e_program_pid/cmdline") == *Pikrim.scr* ]] ||
    e2e_fail "process $e2e_program_pid is not Pikrim.scr"
  sleep_until "$start" "$fill_from"
  reads=$(read_calls "$e2e_program_pid")
  window_shares
  fill_shares=$measured
  wait_for_dance "$start" $((($(read_calls "$e2e_program_pid") - reads) / seconds))
  sleep "$dance_after"
  window_shares
  dance_shares=$measured
  echo "screenshot $(e2e_screenshot saver_cpu)"
  pikrim_end_process "$e2e_program_pid"
}

# sleep_until START SECONDS: sleeps until SECONDS after the time START.
sleep_until() {
  local left
  left=$(awk -v s="$1" -v d="$2" -v now="$(date +%s.%N)" 'BEGIN { print s + d - now }')
  awk -v l="$left" 'BEGIN { exit !(l > 0) }' && sleep "$left"
  return 0
}

# floor_shares [--tenth]: runs present_floor.exe and sets measured to its shares and the
# servers' after the settling time.
floor_shares() {
  local pid before after
  pushd "$e2e_prefix/drive_c/Pikrim" >/dev/null || e2e_fail "no folder C:\\Pikrim"
  wine 'C:\Pikrim\present_floor.exe' "$@" $((settle + seconds + 1)) \
    >>"$E2E_OUT/present_floor.log" 2>&1 </dev/null &
  pid=$!
  popd >/dev/null
  sleep "$settle"
  before=$(sample "$pid")
  sleep "$seconds"
  pikrim_alive "$pid" || e2e_fail "present_floor.exe $* ended early (see $E2E_OUT/present_floor.log)"
  after=$(sample "$pid")
  pikrim_wait_until 10 pikrim_not_alive "$pid" || e2e_fail "present_floor.exe $* did not end"
  wait "$pid" || e2e_fail "present_floor.exe $* failed"
  measured=$(shares "$before" "$after" "$seconds")
}

[[ -f $PIKRIM_WIN32_BUILD/present_floor.exe ]] ||
  e2e_fail "present_floor.exe is not built ($PIKRIM_WIN32_BUILD/present_floor.exe)"
e2e_start_wine
pikrim_prefix_install "$e2e_prefix" "$PIKRIM_WIN32_BUILD/present_floor.exe"
display_setting icon_Fast ' 4'
display_setting pc_spec ' 40'
display_setting BGM ' 0'
display_icon_list

saver_windows
floor_shares --tenth
tenth_shares=$measured
floor_shares
whole_shares=$measured
report PikrimScr_fill "$fill_shares"
report PikrimScr_dance "$dance_shares"
echo "dance from $dance_start s"
report Floor_tenth "$tenth_shares"
report Floor_whole "$whole_shares"
ratio fill_over_floor "${fill_shares%% *}" "${tenth_shares%% *}"
ratio dance_over_floor "${dance_shares%% *}" "${whole_shares%% *}"

render=${PIKRIM_NATIVE_BUILD:-$(pikrim_build_dir native)}/pikrim-render
if [[ -x $render ]]; then
  frames=$((350 + 322))
  line=$("$render" --screen 1920x1080 --fill 8 --clear 1 --real-time --frames "$frames" |
    grep '^cpu ')
  echo "percent PikrimRender_1920x1080 $(awk '{ print $2 }' <<<"$line")"
fi
