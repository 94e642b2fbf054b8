#!/usr/bin/env bash
# Music on (BGM 1) on a machine without a CD drive: the display runs, the CD monitor's first tick
# fails and switches it off without a message, the arrow keys leave the display running (their
# queries fail quietly) and a letter key ends it.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../display_lib.sh"

# cd_sent COMMAND: how many times Pikrim.scr has sent the MCI command (from Wine's mci trace).
cd_sent() {
  grep -cF "mciSendStringW (L\"$1\"," "$E2E_OUT/scr.log" || true
}

# cd_other_windows: the shown windows with a caption besides the display (a message box has one).
cd_other_windows() {
  local id shown=
  for id in $(timeout 5 xdotool search --onlyvisible --name '.' 2>/dev/null); do
    if [[ $id == "$display_id" ]]; then
      shown=1
    else
      echo "$id \"$(timeout 5 xdotool getwindowname "$id" 2>/dev/null)\""
    fi
  done
  [[ -n $shown ]] || echo "(and the display is not among the shown windows)"
}

e2e_start_wine
display_icon_list
display_setting BGM ' 1'
export WINEDEBUG=trace+mci

display_start /s
display_keeps_running 3 "3 s with music on and no CD drive"
(($(cd_sent 'open cdaudio') == 1)) || e2e_fail "the device was not opened once"
(($(cd_sent 'status cdaudio current track') == 1)) ||
  e2e_fail "the monitor did not stop after its first failed tick"
others=$(cd_other_windows)
[[ -z $others ]] || e2e_fail "windows shown besides the display: $others"
e2e_keys "$display_id" Right Left Right
display_keeps_running 2 "the arrow keys with BGM 1"
(($(cd_sent 'status cdaudio current track') == 4)) || e2e_fail "the arrows did not query the track"
e2e_keys "$display_id" a
display_ends_within 3 "a letter key with BGM 1"
(($(cd_sent 'stop cdaudio') == 0 && $(cd_sent 'close cdaudio') == 0)) ||
  e2e_fail "stop or close sent after the monitor switched itself off"
e2e_pass "no drive: the monitor went off after one tick; arrows kept the display, a letter ended it"
