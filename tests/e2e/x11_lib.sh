# Helpers of the cases that drive the Linux program, pikrim, in a private Xvfb, on top of lib.sh.
# Its settings, icon folders and icon list live in a temporary home of the case's own.

PIKRIM_NATIVE_BUILD=${PIKRIM_NATIVE_BUILD:-$(pikrim_build_dir native)}
x11_pid=
x11_home=

x11_cleanup() {
  if [[ -n $x11_pid ]]; then
    pikrim_end_process "$x11_pid"
  fi
  if [[ -n $x11_home ]]; then
    rm -rf "$x11_home"
  fi
  e2e_cleanup
}
trap x11_cleanup EXIT

# x11_start_xvfb: the built pikrim, a private Xvfb as DISPLAY and an empty home whose XDG places
# hold no icon folder yet. The system's data folder is left out but for its MIME database, which
# gdk-pixbuf needs to tell the kinds of image files apart.
x11_start_xvfb() {
  [[ -x $PIKRIM_NATIVE_BUILD/pikrim ]] || e2e_fail "pikrim is not built ($PIKRIM_NATIVE_BUILD/pikrim)"
  pikrim_xvfb_start "$E2E_OUT" || e2e_fail "Xvfb did not start"
  x11_make_home
}

# x11_start_resizable_screen: as x11_start_xvfb, but DISPLAY is a Xephyr of 1024 x 768 inside a
# larger Xvfb: Xephyr's RandR changes its screen's size (`xrandr -s`), Xvfb's cannot.
x11_start_resizable_screen() {
  PIKRIM_XVFB_SCREEN=1920x1080x24 x11_start_xvfb
  local number_file=$E2E_OUT/xephyr.display
  : >"$number_file"
  Xephyr -displayfd 3 -screen 1024x768x24 -resizeable -no-host-grab -nolisten tcp -noreset \
    3>"$number_file" >"$E2E_OUT/xephyr.log" 2>&1 </dev/null &
  e2e_xephyr_pid=$!
  pikrim_wait_until 10 test -s "$number_file" ||
    e2e_fail "Xephyr did not start within 10 s (see $E2E_OUT/xephyr.log)"
  DISPLAY=:$(head -n 1 "$number_file")
  export DISPLAY
}

x11_make_home() {
  x11_home=$(mktemp -d "${TMPDIR:-/tmp}/pikrim-x11.XXXXXX")
  export HOME=$x11_home XDG_CONFIG_HOME=$x11_home/config XDG_CACHE_HOME=$x11_home/cache
  export XDG_DATA_HOME=$x11_home/data XDG_DATA_DIRS=$x11_home/system
  mkdir -p "$XDG_DATA_DIRS"
  ln -s /usr/share/mime "$XDG_DATA_DIRS/mime"
  # The cases' own Wine prefix is no place of this home's: its programs would join the scan. A
  # Wayland desktop the tests run on is not the Xvfb the program is to draw in.
  unset XSCREENSAVER_WINDOW WINEPREFIX WAYLAND_DISPLAY
}

# x11_icons COLOUR...: one 32 x 32 PNG of each colour (ImageMagick's names) in the home's hicolor theme.
x11_icons() {
  local folder=$XDG_DATA_HOME/icons/hicolor/32x32/apps colour
  mkdir -p "$folder"
  for colour in "$@"; do
    convert -size 32x32 "xc:$colour" "$folder/$colour.png" || e2e_fail "could not make the icon $colour"
  done
}

# x11_large_theme SIZES [THEME]: SIZES size folders of 100 empty PNGs each in the home's hicolor
# theme (or the theme folder THEME), so a scan takes seconds; it lists 100 icons (icon1 to
# icon100) from them.
x11_large_theme() {
  local themes=${2:-$XDG_DATA_HOME/icons/hicolor} n
  for n in $(seq 1 "$1"); do
    mkdir -p "$themes/${n}x$n/apps"
    (cd "$themes/${n}x$n/apps" && touch icon{1..100}.png)
  done
}

# x11_start ARG...: starts pikrim full screen (unless the arguments choose another window) with
# the arguments in the background; its id in x11_pid.
x11_start() {
  "$PIKRIM_NATIVE_BUILD/pikrim" -fullscreen "$@" >>"$E2E_OUT/pikrim.log" 2>&1 </dev/null &
  x11_pid=$!
}

x11_running() {
  pikrim_alive "$x11_pid"
}

# x11_wait_exit SECONDS: waits for pikrim to end and sets x11_status to its exit status; fails
# after SECONDS. It looks every 10 ms, so a time measured around it is the program's own.
x11_status=
x11_wait_exit() {
  local deadline=$(($(pikrim_now_ms) + $1 * 1000))
  while pikrim_alive "$x11_pid"; do
    (($(pikrim_now_ms) < deadline)) || return 1
    sleep 0.01
  done
  x11_status=0
  wait "$x11_pid" || x11_status=$?
  x11_pid=
}

# x11_title ENGLISH: the title pikrim gives the window of that English caption ("Pikrim (Main)",
# "Pikrim (Scan)") in the locale the case runs in, as gettext finds it in the build's catalogues:
# the English one, or "ピクリム(Main)" and "ピクリム(Scan)" in a Japanese locale.
x11_title() {
  TEXTDOMAINDIR=$PIKRIM_NATIVE_BUILD/locale gettext -d pikrim "$1"
}

# x11_wait_display SECONDS: waits for the display's window to be shown.
x11_wait_display() {
  e2e_wait_window "$(x11_title "Pikrim (Main)")" "$1" >/dev/null || e2e_fail "no display window within $1 s"
}

# x11_ends_within SECONDS WHAT: fails unless pikrim ends within SECONDS of WHAT with status 0.
x11_ends_within() {
  x11_wait_exit "$1" || e2e_fail "still running $1 s after $2"
  ((x11_status == 0)) || e2e_fail "ended with status $x11_status after $2"
}

# x11_keeps_running SECONDS WHAT: fails if pikrim ends within SECONDS of WHAT.
x11_keeps_running() {
  sleep "$1"
  x11_running || e2e_fail "ended after $2 ($(tail -n 1 "$E2E_OUT/pikrim.log" 2>/dev/null))"
}

# x11_terminate [SIGNAL]: the signal (default TERM) ends pikrim within 2 s, and pikrim ends by
# that signal after its clean-up, as hacks do; x11_answer_ms holds how long it took.
x11_answer_ms=
x11_terminate() {
  local signal=${1:-TERM} started
  started=$(pikrim_now_ms)
  kill -"$signal" "$x11_pid"
  x11_wait_exit 2 || e2e_fail "still running 2 s after SIG$signal"
  x11_answer_ms=$(($(pikrim_now_ms) - started))
  ((x11_status == 128 + $(kill -l "$signal"))) ||
    e2e_fail "ended with status $x11_status after SIG$signal, not by the signal"
}

# The function that saves a screenshot as $E2E_OUT/NAME.png and prints its path: X's, or the
# Wayland compositor's of wayland_lib.sh.
x11_screenshot=e2e_screenshot

# x11_wait_screen SECONDS TEST ARG...: takes screenshots until `TEST FILE ARG...` holds for one;
# prints that screenshot's path, fails after SECONDS.
x11_wait_screen() {
  local seconds=$1 shot
  shift
  local test=$1
  shift
  local deadline=$(($(pikrim_now_ms) + seconds * 1000)) n=0
  while (($(pikrim_now_ms) < deadline)); do
    n=$((n + 1))
    shot=$("$x11_screenshot" "wait-$n")
    if "$test" "$shot" "$@"; then
      echo "$shot"
      return 0
    fi
    sleep 0.5
  done
  return 1
}

# x11_pixel_is FILE X Y RRGGBB
x11_pixel_is() {
  local got
  got=$(e2e_pixel "$1" "$2" "$3")
  [[ ${got,,} == "$4" ]]
}

# --- XScreenSaver and the other savers and launchers ------------------------------------------
# Their daemons and settings programs refuse to run as root, so they run as an ordinary user the
# case makes, with a temporary home of that user's own and the system's XDG places (Debian's icon
# themes), and with pikrim installed by `cmake --install` into a prefix the user can read.

x11_user=pikrim-e2e
x11_user_home=
x11_prefix=
x11_user_pids=()

x11_user_cleanup() {
  local pid
  for pid in "${x11_user_pids[@]}"; do
    pikrim_end_process "$pid"
  done
  for pid in $(x11_user_pikrims); do
    pikrim_end_process "$pid"
  done
  rm -rf "$x11_user_home" "$x11_prefix"
  x11_cleanup
}

# x11_start_as_user [COMMAND...]: a private Xvfb as DISPLAY (a local client of any user may use
# it), the user, its home and the installed pikrim of x11_user_install. Skips unless root; fails
# when a command the case drives (xscreensaver when none is named) is not installed.
x11_start_as_user() {
  x11_user_install "${@:-xscreensaver}"
  pikrim_xvfb_start "$E2E_OUT" || e2e_fail "Xvfb did not start"
  x11_user_session=(DISPLAY="$DISPLAY")
}

# x11_user_install COMMAND...: the user (made when missing), its home and the installed pikrim
# in x11_prefix, with no display yet. Skips unless root; fails when one of the commands the case
# drives is not installed.
x11_user_install() {
  local command
  ((EUID == 0)) || e2e_skip "making the user $x11_user needs root"
  [[ -x $PIKRIM_NATIVE_BUILD/pikrim ]] || e2e_fail "pikrim is not built ($PIKRIM_NATIVE_BUILD/pikrim)"
  for command in "$@"; do
    command -v "$command" >/dev/null || e2e_fail "$command is not installed (scripts/setup.sh)"
  done
  trap x11_user_cleanup EXIT
  id -u "$x11_user" >/dev/null 2>&1 || useradd -m "$x11_user" || e2e_fail "could not make the user $x11_user"
  x11_user_home=$(mktemp -d "${TMPDIR:-/tmp}/pikrim-x11-user.XXXXXX")
  x11_prefix=$(mktemp -d "${TMPDIR:-/tmp}/pikrim-x11-prefix.XXXXXX")
  chown "$x11_user:" "$x11_user_home"
  chmod 755 "$x11_prefix"
  # The component's list of installed files is its own, so the build's install_manifest.txt still
  # lists the files of a plain `cmake --install`, as one under /usr.
  cmake --install "$PIKRIM_NATIVE_BUILD" --prefix "$x11_prefix" --component pikrim \
    >"$E2E_OUT/install.log" 2>&1 ||
    e2e_fail "cmake --install failed (see $E2E_OUT/install.log)"
}

x11_installed_pikrim() {
  echo "$x11_prefix/libexec/xscreensaver/pikrim"
}

# x11_user_file NAME: writes standard input to NAME in the user's home, owned by the user.
x11_user_file() {
  cat >"$x11_user_home/$1"
  chown "$x11_user:" "$x11_user_home/$1"
}

# x11_xscreensaver_names_pikrim [ARG...]: the user's ~/.xscreensaver runs the installed pikrim
# --root with the arguments, alone (mode one), never on its own (an hour to blank) and unlocked.
# With x11_pikrim_env set (NAME=VALUE words), pikrim runs with those variables too.
x11_pikrim_env=
x11_xscreensaver_names_pikrim() {
  x11_user_file .xscreensaver <<EOF
timeout:	1:00:00
cycle:		0
lock:		False
fade:		False
unfade:		False
splash:		False
dpmsEnabled:	False
mode:		one
selected:	0
programs:	"Pikrim" ${x11_pikrim_env:+env $x11_pikrim_env }$(x11_installed_pikrim) --root $* \n
EOF
}

# x11_as_user COMMAND...: runs the command as the user, in a clean environment of its home and
# its session (the display). setpriv starts the command itself, so a background one's id is the
# command's.
x11_as_user() {
  x11_user_prefix_set
  "${x11_user_prefix[@]}" "$@"
}

# The variables of the user's session, NAME=VALUE words: the display's, or those of the Wayland
# compositor that wayland_lib.sh starts.
x11_user_session=()

# The words that start a command as the user.
x11_user_prefix=()
x11_user_prefix_set() {
  x11_user_prefix=(setpriv --reuid="$x11_user" --regid="$x11_user" --init-groups --
    env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$x11_user_home" USER="$x11_user"
    LOGNAME="$x11_user" LANG=C.UTF-8 "${x11_user_session[@]}")
}

# x11_as_user_over FOLDER PLACE COMMAND...: x11_as_user in a mount namespace of its own where the
# system's folder PLACE shows FOLDER instead; the system's folder is not written. Each step execs
# the next, so a background one's id is still the command's.
x11_as_user_over() {
  local folder=$1 place=$2
  shift 2
  x11_user_prefix_set
  unshare --mount --propagation private -- sh -c \
    'mount --bind "$0" "$1" && shift && exec "$@"' "$folder" "$place" \
    "${x11_user_prefix[@]}" "$@"
}

# x11_as_user_with_config COMMAND...: x11_as_user where the folder of settings descriptions, which
# xscreensaver-settings reads from that one place only, shows copies of the system's files and the
# installed pikrim.xml, in place of any pikrim.xml the system has. They are copies: a link to the
# system's folder would point back into the folder mounted over it.
x11_as_user_with_config() {
  local config=$x11_prefix/config
  mkdir -p "$config"
  cp /usr/share/xscreensaver/config/* "$config/"
  cp -f "$x11_prefix/share/xscreensaver/config/pikrim.xml" "$config/"
  x11_as_user_over "$config" /usr/share/xscreensaver/config "$@"
}

# x11_user_settings ARG...: the user stores the settings of the arguments with `pikrim -save`, for
# the launchers that start pikrim on its own with no settings of their own.
x11_user_settings() {
  x11_as_user "$(x11_installed_pikrim)" -save "$@" >>"$E2E_OUT/pikrim.log" 2>&1 ||
    e2e_fail "pikrim -save $* failed (see $E2E_OUT/pikrim.log)"
}

# x11_start_user_program LOG RUNNER COMMAND...: starts the command through RUNNER (x11_as_user
# or x11_as_user_with_config) in the background, its output in $E2E_OUT/LOG; the id is kept for
# the clean-up and left in x11_user_pid. RUNNER is a function, so that id is the shell's that runs
# it: its exit status is the command's, but a signal for the command goes to the command's own id.
x11_user_pid=
x11_start_user_program() {
  local log=$E2E_OUT/$1
  shift
  "$@" >>"$log" 2>&1 </dev/null &
  x11_user_pid=$!
  x11_user_pids+=("$x11_user_pid")
}

# x11_start_xscreensaver: starts XScreenSaver's daemon as the user, its id in x11_daemon_pid, and
# waits until it answers xscreensaver-command.
x11_daemon_pid=
x11_start_xscreensaver() {
  x11_start_user_program xscreensaver.log x11_as_user xscreensaver --no-splash --verbose
  x11_daemon_pid=$x11_user_pid
  pikrim_wait_until 10 x11_as_user xscreensaver-command -version >/dev/null 2>&1 ||
    e2e_fail "the daemon did not answer within 10 s (see $E2E_OUT/xscreensaver.log)"
}

# x11_user_pikrims: the ids of the running processes of the installed pikrim (another run's
# pikrim of the same user, or one ended and not yet reaped, has another or no executable).
x11_user_pikrims() {
  local pid
  [[ -n $x11_prefix ]] || return 0
  for pid in $(pgrep -u "$x11_user" -x pikrim); do
    if [[ $(readlink "/proc/$pid/exe" 2>/dev/null) == "$(x11_installed_pikrim)" ]]; then
      echo "$pid"
    fi
  done
}

x11_user_pikrim_running() {
  [[ -n $(x11_user_pikrims) ]]
}

x11_no_user_pikrim_running() {
  ! x11_user_pikrim_running
}

# The grid's rectangle at the defaults on 1024 x 768: 26 x 20 cells of 38 at (18, 4).
x11_default_grid=988x760+18+4

# x11_grid_covered FILE [AREA]: the share of the grid's pixels, in AREA (WIDTHxHEIGHT+X+Y, by
# default x11_default_grid), that are not its black background, in per cent.
x11_grid_covered() {
  convert "$1" -crop "${2:-$x11_default_grid}" +repage -fill white +opaque black -colorspace gray \
    -format '%[fx:int(mean * 100)]' info:
}

# x11_grid_filled FILE [AREA]: icons in cells all over the grid, in many colours: the themes'
# icons, not the scan's white text on black.
x11_grid_filled() {
  local area=${2:-$x11_default_grid}
  (($(x11_grid_covered "$1" "$area") >= 10 && $(e2e_area_colour_count "$1" "$area") > 1000))
}

# x11_wait_grid SECONDS WHAT: waits for a screen whose grid is filled with the themes' icons and
# keeps it as $E2E_OUT/grid.png; fails after SECONDS of WHAT.
x11_wait_grid() {
  local shot
  shot=$(x11_wait_screen "$1" x11_grid_filled) ||
    e2e_fail "the grid did not fill with icons within $1 s of $2"
  cp "$shot" "$E2E_OUT/grid.png"
}

# x11_pointer_ends_user_pikrim: a movement of the pointer ends the user's full-screen pikrim
# within 2 s; the milliseconds it took in `gone`. The first movement only places the pointer; the
# second, across both axes, ends pikrim.
x11_pointer_ends_user_pikrim() {
  e2e_mouse_move 200 200
  e2e_mouse_move 600 500
  local moved
  moved=$(pikrim_now_ms)
  pikrim_wait_until 2 x11_no_user_pikrim_running ||
    e2e_fail "pikrim still running 2 s after the pointer moved: $(x11_user_pikrims)"
  gone=$(($(pikrim_now_ms) - moved))
}

# x11_user_stores_red: the user stores a red background with `pikrim -save`, which a saver
# daemon's pikrim does not read: its options are the whole truth.
x11_user_stores_red() {
  x11_user_settings -background '#ff0000'
}

# x11_grid_shows_the_defaults: the grid's corner in grid.png has the default black background,
# not a stored one.
x11_grid_shows_the_defaults() {
  x11_pixel_is "$E2E_OUT/grid.png" 18 4 000000 ||
    e2e_fail "the grid's background is $(e2e_pixel "$E2E_OUT/grid.png" 18 4), not the default black"
}
