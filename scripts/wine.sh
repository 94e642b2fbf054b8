# Wine prefixes of our own: made once with `wineboot -i`, then cut off from the Linux tree.

source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"

# The locale Wine runs in, set before a prefix is made or used. Wine names Linux files and X window
# titles in the locale's encoding, so it is a UTF-8 one, where every Unicode name ("ピクリム.pth",
# "ピクリム(Main)") has a spelling; the system's code page follows its language (1252 for C,
# 932 for ja_JP).
pikrim_wine_locale=C.UTF-8

# pikrim_wine_use PREFIX: points wine at PREFIX (a 32-bit prefix, quiet, no Mono or Gecko prompts).
pikrim_wine_use() {
  export LANG=$pikrim_wine_locale LC_ALL=$pikrim_wine_locale
  export WINEPREFIX=$1
  export WINEARCH=win32
  export WINEDEBUG=${PIKRIM_WINEDEBUG:--all}
  export WINEDLLOVERRIDES="mscoree,mshtml="
}

# pikrim_prefix_create PREFIX: a fresh prefix with drive C: only. Wine links drive Z: to / and
# the user's folders to $HOME; both are removed so nothing of the Linux tree can be reached.
pikrim_prefix_create() {
  local prefix=$1
  rm -rf "$prefix"
  mkdir -p "$(dirname "$prefix")"
  pikrim_wine_use "$prefix"
  env -u DISPLAY timeout 180 wineboot -i >"$prefix.log" 2>&1 || {
    echo "wineboot -i failed for $prefix (see $prefix.log)" >&2
    return 1
  }
  timeout 60 wineserver -w || true
  rm -f "$prefix/dosdevices/z:"
  pikrim_prefix_unlink_home "$prefix/drive_c/users"
}

pikrim_prefix_unlink_home() {
  local link
  while IFS= read -r -d '' link; do
    rm "$link"
    mkdir "$link"
  done < <(find "$1" -type l -print0)
}

# pikrim_prefix_install PREFIX FILE...: copies the files to C:\Pikrim\ of the prefix.
pikrim_prefix_install() {
  local prefix=$1
  shift
  mkdir -p "$prefix/drive_c/Pikrim"
  cp "$@" "$prefix/drive_c/Pikrim/"
}

# pikrim_prefix_stop PREFIX: ends every process of the prefix (its wineserver and clients).
pikrim_prefix_stop() {
  WINEPREFIX=$1 timeout 20 wineserver -k 2>/dev/null || true
  WINEPREFIX=$1 timeout 20 wineserver -w 2>/dev/null || true
}
