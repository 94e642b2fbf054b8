# Starts and ends a private X server (Xvfb, 1024x768x24 unless PIKRIM_XVFB_SCREEN gives another
# screen) on a free display number.

source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"

pikrim_xvfb_pid=

# pikrim_xvfb_start LOGDIR: starts Xvfb, exports DISPLAY; Xvfb itself picks the free number.
pikrim_xvfb_start() {
  local logdir=$1
  local number_file=$logdir/xvfb.display
  : >"$number_file"
  Xvfb -displayfd 3 -screen 0 "${PIKRIM_XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset \
    3>"$number_file" >"$logdir/xvfb.log" 2>&1 </dev/null &
  pikrim_xvfb_pid=$!
  if ! pikrim_wait_until 10 test -s "$number_file"; then
    echo "Xvfb did not start within 10 s (see $logdir/xvfb.log)" >&2
    pikrim_xvfb_stop
    return 1
  fi
  DISPLAY=:$(head -n 1 "$number_file")
  export DISPLAY
}

pikrim_xvfb_stop() {
  if [[ -n $pikrim_xvfb_pid ]]; then
    pikrim_end_process "$pikrim_xvfb_pid"
    pikrim_xvfb_pid=
  fi
}
