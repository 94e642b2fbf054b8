#!/usr/bin/env bash
# pikrim -save over a settings file it cannot read (mode 000; as root the step runs as the user
# nobody, since root reads such a file) and over one larger than the 1 MiB a settings file may
# hold: each ends with status 1 and one line naming the file, and the file stays as it was, byte
# for byte, with nothing beside it. A display started over the large file says so in one line and
# runs; -save over a readable file keeps its other lines.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"

# refused WHAT MODE [RUNNER...]: pikrim -save -pace 2, started through RUNNER, is refused over the
# file in that mode.
refused() {
  local what=$1 mode=$2 status=0
  shift 2
  local before=$E2E_OUT/$what.before out=$E2E_OUT/$what.out err=$E2E_OUT/$what.err
  cp -p "$settings" "$before"
  chmod "$mode" "$settings"
  "$@" "$pikrim" -save -pace 2 >"$out" 2>"$err" || status=$?
  local left
  left=$(stat -c '%a %U' "$settings")
  chmod 600 "$settings"
  ((status == 1)) || e2e_fail "-save over the $what file ended with status $status"
  [[ ! -s $out ]] || e2e_fail "-save over the $what file printed: $(head -n 1 "$out")"
  (($(wc -l <"$err") == 1)) || e2e_fail "-save over the $what file said: $(cat "$err")"
  grep -q "^pikrim: cannot read $settings: " "$err" ||
    e2e_fail "-save over the $what file said: $(cat "$err")"
  cmp -s "$settings" "$before" || e2e_fail "-save changed the $what file"
  [[ $left == "$(printf %o $((8#$mode))) $(stat -c %U "$before")" ]] ||
    e2e_fail "-save left the $what file as $left"
  local beside
  beside=$(ls -A "$folder")
  [[ $beside == settings ]] || e2e_fail "beside the $what file: ${beside//$'\n'/ }"
  said+=("$what: $(sed "s|^pikrim: cannot read $settings: ||" "$err")")
}

x11_start_xvfb
pikrim=$PIKRIM_NATIVE_BUILD/pikrim
settings=$XDG_CONFIG_HOME/pikrim/settings
folder=${settings%/*}
mkdir -p "$folder"
said=()

# Unreadable: the file and its folder belong to the one who runs -save, who could replace it.
printf '[Pikrim_Pw\\Setting]\nicon_Size= 40\nPc_Spec= 20\n' >"$settings"
runner=()
if ((EUID == 0)); then
  runner=(runuser -u nobody -- env XDG_CONFIG_HOME="$XDG_CONFIG_HOME")
  chmod 755 "$x11_home"
  chown -R nobody: "$XDG_CONFIG_HOME"
  "${runner[@]}" test -x "$pikrim" || e2e_fail "the user nobody cannot run $pikrim"
fi
refused unreadable 000 "${runner[@]}"

# Too large: settings, then more lines than a settings file may hold.
{
  printf '[Pikrim_Pw\\Setting]\nicon_Size= 40\n'
  seq -f 'key%06g= 1' 1 90000
} >"$settings"
(($(stat -c %s "$settings") > 1048576)) || e2e_fail "the large file is not larger than 1 MiB"
refused large 600

# A display over the large file runs with the defaults and says why in one line.
x11_icons red
x11_start -pause 0
x11_wait_display 20
x11_keeps_running 2 "starting over the large file"
x11_terminate
told=$(grep -c "^pikrim: cannot read $settings: .*; using the default settings$" "$E2E_OUT/pikrim.log" || true)
((told == 1)) || e2e_fail "the display said: $(head -n 3 "$E2E_OUT/pikrim.log")"
cmp -s "$settings" "$E2E_OUT/large.before" || e2e_fail "the display changed the large file"

# A readable file: -save writes the option and keeps the rest.
printf '[Pikrim_Pw\\Setting]\nicon_Size= 40\nMy_Own=kept\n' >"$settings"
"$pikrim" -save -pace 2 >"$E2E_OUT/readable.out" 2>&1 || e2e_fail "-save over a readable file failed: $(cat "$E2E_OUT/readable.out")"
for line in 'icon_Size= 40' 'My_Own=kept' 'icon_Fast= 2'; do
  grep -qxF "$line" "$settings" || e2e_fail "after -save the file lacks \"$line\": $(cat "$settings")"
done
e2e_pass "-save refused with status 1, the files unchanged (${said[0]}; ${said[1]}); the display told why"
