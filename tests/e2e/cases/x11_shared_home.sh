#!/usr/bin/env bash
# Two X servers and one home, as a daemon's preview and its full-screen demo share one: the first
# pikrim scans a large theme; a second, started meanwhile, waits in its scan window showing the
# first one's progress and never opens the list's temporary file. The first ended by SIGTERM, the
# second takes the scan over and shows the icons. Then, with a scan under way on one server and a
# second pikrim waiting on the other, the first finishing hands its list to the waiter, which does
# not scan again. A second pikrim on the same display still refuses to start, in one line.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

second_pid=
second_xvfb_pid=
shared_cleanup() {
  [[ -n $second_pid ]] && pikrim_end_process "$second_pid"
  [[ -n $second_xvfb_pid ]] && pikrim_end_process "$second_xvfb_pid"
  x11_cleanup
}
trap shared_cleanup EXIT

# start_second_xvfb: a second X server; its display in second_display.
start_second_xvfb() {
  local number_file=$E2E_OUT/xvfb2.display
  : >"$number_file"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$number_file" \
    >"$E2E_OUT/xvfb2.log" 2>&1 </dev/null &
  second_xvfb_pid=$!
  pikrim_wait_until 10 test -s "$number_file" || e2e_fail "the second Xvfb did not start"
  second_display=:$(head -n 1 "$number_file")
}

# start_second ARG...: pikrim on the second server, with the same home.
start_second() {
  DISPLAY=$second_display "$PIKRIM_NATIVE_BUILD/pikrim" -fullscreen "$@" >>"$E2E_OUT/second.log" 2>&1 \
    </dev/null &
  second_pid=$!
}

# opens_temporary PID: whether the process has the list's temporary file open.
opens_temporary() {
  ls -l "/proc/$1/fd" 2>/dev/null | grep -qF 'ピクリム.pth.tmp'
}

second_shows() {
  DISPLAY=$second_display e2e_window_shown "$1"
}

icons_on_second() {
  local shot=$E2E_OUT/second.png
  DISPLAY=$second_display timeout 10 import -window root "$shot"
  convert "$shot" -format '%c' histogram:info: | grep -q '#FF0000'
}

x11_start_xvfb
start_second_xvfb
scan_title=$(x11_title "Pikrim (Scan)")
display_title=$(x11_title "Pikrim (Main)")
x11_icons red
# A theme large enough that its scan takes several seconds.
x11_large_theme 400
list=$XDG_CACHE_HOME/pikrim/ピクリム.pth

x11_start
e2e_wait_window "$scan_title" 10 >/dev/null || e2e_fail "no scan window of the first pikrim"
pikrim_wait_until 10 opens_temporary "$x11_pid" || e2e_fail "the first pikrim is not writing the list"
start_second
pikrim_wait_until 10 second_shows "$scan_title" || e2e_fail "no scan window of the second pikrim"
sleep 1
DISPLAY=$second_display timeout 10 import -window root "$E2E_OUT/second-waiting.png"
! opens_temporary "$second_pid" || e2e_fail "both write the list"
progress=$(cat "$list.lock")
[[ $progress == */* ]] || e2e_fail "the first pikrim shares no progress: '$progress'"
x11_terminate
[[ ! -e $list.tmp ]] || e2e_fail "the ended scan left its temporary file"
pikrim_wait_until 10 opens_temporary "$second_pid" || e2e_fail "the second pikrim did not take the scan over"
pikrim_wait_until 60 second_shows "$display_title" || e2e_fail "the second pikrim never showed its display"
pikrim_wait_until 15 icons_on_second || e2e_fail "the second pikrim shows no icons"
records=$(($(stat -c %s "$list") / 255))
# One file per icon name: icon1 to icon100 and red.
((records == 101)) || e2e_fail "the list the second pikrim wrote holds $records records"
kill -TERM "$second_pid"
wait "$second_pid" 2>/dev/null || true
second_pid=

# A scan under way hands its list to the one that waited.
x11_start -scan
pikrim_wait_until 10 opens_temporary "$x11_pid" || e2e_fail "the new scan is not writing the list"
before=$(stat -c %Y.%s "$list")
start_second -scan
pikrim_wait_until 10 second_shows "$scan_title" || e2e_fail "no scan window of the waiting pikrim"
x11_wait_display 60
pikrim_wait_until 10 second_shows "$display_title" || e2e_fail "the waiter did not take the landed list"
landed=$(stat -c %Y.%s "$list")
sleep 1
! opens_temporary "$second_pid" || e2e_fail "the waiter scanned again"
[[ $(stat -c %Y.%s "$list") == "$landed" ]] || e2e_fail "the waiter wrote the list again"

# A second pikrim on the same display says why it does not start.
"$PIKRIM_NATIVE_BUILD/pikrim" -fullscreen >"$E2E_OUT/third.log" 2>&1 </dev/null &
third=$!
pikrim_wait_until 5 pikrim_not_alive "$third" || e2e_fail "a second pikrim on the display kept running"
lines=$(wc -l <"$E2E_OUT/third.log")
((lines == 1)) && grep -q '^pikrim: .*already running' "$E2E_OUT/third.log" ||
  e2e_fail "the refused start said: $(cat "$E2E_OUT/third.log")"
x11_terminate
e2e_pass "one scan at a time ($progress shared), taken over after SIGTERM ($records records)," \
  "a landed list handed to the waiter (list $before then $landed); the refused start said one line"
