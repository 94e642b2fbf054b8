#!/usr/bin/env bash
# A scan cut short by SIGHUP, SIGPIPE, SIGINT or the X server's death: pikrim ends (by the signal,
# after its clean-up; with status 1 when the server went), the previous list stays as it was and
# no temporary file is left beside it.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

x11_start_xvfb
x11_icons red
x11_large_theme 300
list=$XDG_CACHE_HOME/pikrim/ピクリム.pth
mkdir -p "${list%/*}"
old=$(printf "%-255s" "$XDG_DATA_HOME/icons/hicolor/32x32/apps/red.png")

# writing_list: the scan has its temporary file open.
writing_list() {
  ls -l "/proc/$x11_pid/fd" 2>/dev/null | grep -qF 'ピクリム.pth.tmp'
}

results=()
for cut in HUP PIPE INT server; do
  printf '%s' "$old" >"$list"
  x11_start -scan
  pikrim_wait_until 10 writing_list || e2e_fail "no scan under way before the $cut"
  if [[ $cut == server ]]; then
    pikrim_xvfb_stop
    x11_wait_exit 5 || e2e_fail "still running 5 s after its X server went"
    ((x11_status == 1)) || e2e_fail "ended with status $x11_status when its X server went"
    results+=("server gone: status 1")
  else
    x11_terminate "$cut"
    results+=("SIG$cut: ${x11_answer_ms} ms")
  fi
  [[ $(cat "$list") == "$old" ]] || e2e_fail "the previous list did not stay after the $cut"
  [[ ! -e $list.tmp ]] || e2e_fail "a temporary file is left after the $cut"
done
e2e_pass "the previous list stayed, no temporary file left: ${results[*]}"
