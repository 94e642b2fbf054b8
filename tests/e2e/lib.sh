# Helpers for the end-to-end cases: each case drives the real Pikrim.scr under Wine in its own
# copy of a Wine prefix and its own Xvfb, and ends with one verdict line (PASS:, FAIL: or SKIP:).
#
# Inputs from run_all.sh (each has a default, so a case also runs alone):
#   E2E_TEMPLATE        a prefix made once per run by pikrim_prefix_create, copied per case
#   E2E_OUT             where the case keeps its screenshots and logs
#   PIKRIM_WIN32_BUILD  the win32 build folder holding Pikrim.scr

set -euo pipefail

e2e_root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$e2e_root/../../scripts/build.sh"
source "$e2e_root/../../scripts/xvfb.sh"
source "$e2e_root/../../scripts/wine.sh"

e2e_case=$(basename "$0" .sh)
PIKRIM_WIN32_BUILD=${PIKRIM_WIN32_BUILD:-$(pikrim_build_dir win32)}
E2E_OUT=${E2E_OUT:-$pikrim_repo/out/e2e/$e2e_case}
mkdir -p "$E2E_OUT"

e2e_tmp=
e2e_prefix=
e2e_scr_pid=
e2e_program_pid=

# --- verdicts ---------------------------------------------------------------------------------

e2e_pass() {
  echo "PASS: $*"
  exit 0
}

e2e_fail() {
  echo "FAIL: $*"
  exit 1
}

e2e_skip() {
  echo "SKIP: $*"
  exit 77
}

# --- set-up and clean-up ----------------------------------------------------------------------

e2e_scr_path() {
  echo "$PIKRIM_WIN32_BUILD/Pikrim.scr"
}

e2e_require_scr() {
  [[ -f $(e2e_scr_path) ]] || e2e_fail "Pikrim.scr is not built ($(e2e_scr_path))"
}

# e2e_start_wine [--fixture DIR] [--two-monitors] [--locale LOCALE]: a private Xvfb as DISPLAY (or
# the two monitors of e2e_start_two_monitors) and a private prefix with Pikrim.scr in C:\Pikrim\
# (and drive D: mapped to DIR). With a locale, Wine runs in it, in a prefix made afresh there: the
# template is made in the C locale.
e2e_start_wine() {
  local fixture= two_monitors=
  while (($# > 0)); do
    case $1 in
      --fixture) fixture=$2 && shift ;;
      --two-monitors) two_monitors=1 ;;
      --locale) pikrim_wine_locale=$2 && shift ;;
      *) e2e_fail "e2e_start_wine: unknown option $1" ;;
    esac
    shift
  done
  e2e_require_scr
  pikrim_xvfb_start "$E2E_OUT" || e2e_fail "Xvfb did not start"
  if [[ -n $two_monitors ]]; then
    e2e_start_two_monitors
  fi
  e2e_tmp=$(mktemp -d "${TMPDIR:-/tmp}/pikrim-e2e.XXXXXX")
  e2e_prefix=$e2e_tmp/prefix
  if [[ -n ${E2E_TEMPLATE:-} && $pikrim_wine_locale == C.UTF-8 ]]; then
    cp -a "$E2E_TEMPLATE" "$e2e_prefix"
    pikrim_wine_use "$e2e_prefix"
  else
    pikrim_prefix_create "$e2e_prefix" || e2e_fail "could not make a Wine prefix"
  fi
  pikrim_prefix_install "$e2e_prefix" "$(e2e_scr_path)"
  if [[ -n $fixture ]]; then
    e2e_map_drive d: "$fixture"
  fi
}

# e2e_run_check EXE SECONDS TAG: runs the check program EXE of the win32 build from C:\Pikrim\ of
# the case's prefix (started by e2e_start_wine) for at most SECONDS, its output in
# $E2E_OUT/EXE.log. Fails the case unless it exits with 0; leaves the program's last line
# "TAG: ...", its totals, in e2e_check_summary.
e2e_run_check() {
  local exe=$1 seconds=$2 tag=$3 code=0
  [[ -f $PIKRIM_WIN32_BUILD/$exe ]] || e2e_fail "$exe is not built ($PIKRIM_WIN32_BUILD/$exe)"
  pikrim_prefix_install "$e2e_prefix" "$PIKRIM_WIN32_BUILD/$exe"
  (cd "$e2e_prefix/drive_c/Pikrim" && timeout "$seconds" wine "C:\\Pikrim\\$exe") \
    >"$E2E_OUT/$exe.log" 2>&1 </dev/null || code=$?
  e2e_check_summary=$(grep -a "^$tag:" "$E2E_OUT/$exe.log" | tail -n 1 | tr -d '\r' || true)
  ((code == 0)) ||
    e2e_fail "$exe: exit code $code: ${e2e_check_summary:-no summary} (see $E2E_OUT/$exe.log)"
}

# e2e_map_drive LETTER: DIR [TYPE]: maps a drive to a folder; TYPE is Wine's drive type
# (hd, network, cdrom, floppy), fixed disk when left out.
e2e_map_drive() {
  ln -sfn "$(cd "$2" && pwd)" "$e2e_prefix/dosdevices/$1"
  if [[ -n ${3:-} ]]; then
    timeout 30 wine reg add 'HKLM\Software\Wine\Drives' /v "$1" /d "$3" /f >/dev/null 2>&1 ||
      e2e_fail "could not set the type of drive $1"
  fi
}

# e2e_start_two_monitors: a Xephyr inside the Xvfb as DISPLAY, whose screens Xinerama joins into
# two monitors side by side: the primary of 1024 x 768 at (0, 0) and one of 800 x 600 at (1024, 0).
# RandR is left out: Wine takes its monitors from RandR first, and Xephyr's reports one output.
# The root is white, so what shows black on a monitor is a window's.
e2e_xephyr_pid=
e2e_start_two_monitors() {
  local number_file=$E2E_OUT/xephyr.display
  : >"$number_file"
  Xephyr -displayfd 3 -screen 1024x768x24 -screen 800x600x24 +xinerama -extension RANDR -wr \
    -no-host-grab -nolisten tcp -noreset 3>"$number_file" >"$E2E_OUT/xephyr.log" 2>&1 </dev/null &
  e2e_xephyr_pid=$!
  pikrim_wait_until 10 test -s "$number_file" ||
    e2e_fail "Xephyr did not start within 10 s (see $E2E_OUT/xephyr.log)"
  DISPLAY=:$(head -n 1 "$number_file")
  export DISPLAY
}

e2e_cleanup() {
  if [[ -n $e2e_prefix ]]; then
    pikrim_prefix_stop "$e2e_prefix"
  fi
  if [[ -n $e2e_program_pid ]] && e2e_scr_running; then
    pikrim_end_process "$e2e_program_pid"
  fi
  if [[ -n $e2e_scr_pid ]]; then
    pikrim_end_process "$e2e_scr_pid"
  fi
  if [[ -n $e2e_xephyr_pid ]]; then
    pikrim_end_process "$e2e_xephyr_pid"
  fi
  pikrim_xvfb_stop
  if [[ -n $e2e_tmp ]]; then
    rm -rf "$e2e_tmp"
  fi
}

trap e2e_cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# --- the program ------------------------------------------------------------------------------

# e2e_start_scr [ARG...]: starts C:\Pikrim\Pikrim.scr with the arguments, in the background.
# Its working folder is C:\Pikrim\: Wine has no drive for a Linux folder outside the prefix.
# e2e_scr_pid is a small watcher that waits for the program, writes its exit code to a file
# (readable anywhere, also inside $(...) where `wait` cannot see the program) and exits with it.
e2e_start_scr() {
  rm -f "$e2e_tmp/scr.pid" "$e2e_tmp/scr.exit"
  (
    cd "$e2e_prefix/drive_c/Pikrim" || exit 1
    wine 'C:\Pikrim\Pikrim.scr' "$@" >>"$E2E_OUT/scr.log" 2>&1 </dev/null &
    echo $! >"$e2e_tmp/scr.pid"
    code=0
    wait $! || code=$?
    echo "$code" >"$e2e_tmp/scr.exit.part" && mv "$e2e_tmp/scr.exit.part" "$e2e_tmp/scr.exit"
    exit "$code"
  ) &
  e2e_scr_pid=$!
  pikrim_wait_until 5 test -s "$e2e_tmp/scr.pid" || e2e_fail "Pikrim.scr did not start"
  e2e_program_pid=$(<"$e2e_tmp/scr.pid")
}

e2e_scr_running() {
  [[ ! -e $e2e_tmp/scr.exit ]]
}

# e2e_wait_exit SECONDS: waits for Pikrim.scr to end; prints its exit code, fails on the deadline.
e2e_wait_exit() {
  pikrim_wait_until "$1" test -e "$e2e_tmp/scr.exit" || return 1
  cat "$e2e_tmp/scr.exit"
}

# --- windows, mouse and keys ------------------------------------------------------------------

e2e_regex_quote() {
  sed 's/[][(){}.*+?^$|\\]/\\&/g' <<<"$1"
}

# e2e_find_window NAME [--onlyvisible]: the ids of the windows captioned exactly NAME.
e2e_find_window() {
  local name=$1
  shift
  timeout 5 xdotool search "$@" --name "^$(e2e_regex_quote "$name")\$" 2>/dev/null
}

e2e_found_windows=

e2e_window_shown() {
  e2e_found_windows=$(e2e_find_window "$1" --onlyvisible)
}

# e2e_wait_window NAME SECONDS: waits for a shown window captioned NAME and prints its id.
e2e_wait_window() {
  pikrim_wait_until "$2" e2e_window_shown "$1" || return 1
  head -n 1 <<<"$e2e_found_windows"
}

# e2e_window_geometry ID: prints "X Y WIDTH HEIGHT" of a window (Wine's client area).
e2e_window_geometry() {
  local -A geometry
  local key value
  while IFS='=' read -r key value; do
    geometry[$key]=$value
  done < <(timeout 5 xdotool getwindowgeometry --shell "$1")
  echo "${geometry[X]:-} ${geometry[Y]:-} ${geometry[WIDTH]:-} ${geometry[HEIGHT]:-}"
}

e2e_mouse_move() {
  timeout 5 xdotool mousemove --sync "$1" "$2"
}

# e2e_click [BUTTON]: clicks where the pointer is (1 left, 3 right).
e2e_click() {
  timeout 5 xdotool click "${1:-1}"
}

# e2e_keys ID KEY...: focuses the window (there is no window manager) and types the keys.
e2e_keys() {
  local id=$1
  shift
  timeout 5 xdotool windowfocus --sync "$id"
  timeout 5 xdotool key "$@"
}

# --- pictures ---------------------------------------------------------------------------------

# e2e_screenshot NAME: saves the whole screen as $E2E_OUT/NAME.png and prints the path.
e2e_screenshot() {
  local file=$E2E_OUT/$1.png
  timeout 10 import -window root "$file"
  echo "$file"
}

# e2e_pixel FILE X Y: the colour of one pixel as RRGGBB.
e2e_pixel() {
  convert "$1" -format "%[hex:p{$2,$3}]" info:
}

e2e_colour_count() {
  convert "$1" -format '%k' info:
}

# e2e_area_colour_count FILE WIDTHxHEIGHT+X+Y: the number of colours in one rectangle of a picture.
e2e_area_colour_count() {
  convert "$1" -crop "$2" +repage -format '%k' info:
}

# --- registry ---------------------------------------------------------------------------------

# Where Pikrim.scr keeps its settings: the classic BASIC runtimes' place for an application's
# settings. Nothing lives under the application's own key HKCU\Software\Pikrim_Pw.
e2e_settings_key='HKCU\Software\VB and VBA Program Settings\Pikrim_Pw\Setting'

# e2e_reg_query KEY: `reg query` of the prefix, without carriage returns.
e2e_reg_query() {
  timeout 30 wine reg query "$1" 2>/dev/null | tr -d '\r'
}

# e2e_no_reg_key KEY: fails the case when the prefix holds KEY.
e2e_no_reg_key() {
  ! timeout 30 wine reg query "$1" >/dev/null 2>&1 || e2e_fail "the key $1 exists"
}

# e2e_reg_value KEY NAME: the data of one value (leading blanks kept), nothing when it is absent.
# `reg query` lists a value as four blanks, its name, four blanks, its type, four blanks, its data.
e2e_reg_value() {
  local line rest
  while IFS= read -r line; do
    rest=${line#    }
    if [[ $line == "    "* && ${rest%%    *} == "$2" ]]; then
      rest=${rest#*    }
      echo "${rest#*    }"
      return 0
    fi
  done < <(e2e_reg_query "$1")
}

# --- scaled screens ---------------------------------------------------------------------------

# e2e_set_dpi DPI: the dots per inch (Wine's LogPixels) of the programs started after it.
e2e_set_dpi() {
  timeout 30 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    >/dev/null 2>&1 || e2e_fail "could not set LogPixels to $1"
}

# e2e_at_each_dpi FUNCTION "DPI WIDTHxHEIGHT"...: runs FUNCTION DPI once per pair, each in a
# subshell with its own clean-up and an X screen of that size, so FUNCTION starts with
# e2e_start_wine and ends with a verdict. Each run's output goes to $E2E_OUT/dpi-DPI.log; the
# case then passes when every run passed and fails naming the runs that did not.
e2e_at_each_dpi() {
  local function=$1 scale dpi screen log verdict passed=() failed=()
  shift
  for scale in "$@"; do
    read -r dpi screen <<<"$scale"
    log=$E2E_OUT/dpi-$dpi.log
    (
      trap e2e_cleanup EXIT
      export PIKRIM_XVFB_SCREEN=${screen}x24
      "$function" "$dpi"
    ) >"$log" 2>&1 || true
    verdict=$(grep -E '^(PASS|FAIL|SKIP): ' "$log" | tail -n 1)
    echo "$dpi dpi on $screen: ${verdict:-no verdict (see $log)}"
    if [[ $verdict == PASS:* ]]; then
      passed+=("$dpi dpi: ${verdict#PASS: }")
    else
      failed+=("$dpi dpi: ${verdict#FAIL: }")
    fi
  done
  ((${#failed[@]} == 0)) || e2e_fail "$(IFS=';' && echo "${failed[*]}")"
  e2e_pass "$(IFS=';' && echo "${passed[*]}")"
}
