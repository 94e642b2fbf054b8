#!/usr/bin/env bash
# Makes the gallery in docs/gallery/: an animated GIF of each fill effect and of each clear
# sequence, drawn by pikrim-render on a small screen with the full-colour icons of the system's
# icon themes (Adwaita and hicolor, without the one-colour symbolic icons).
#
#   tools/make_gallery.sh
#
# Builds pikrim-render (preset native) when needed. Rerunning it on the same system remakes the
# same files. Reports the gallery's total size and fails when it exceeds 10 MB.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/build.sh
source "$repo/scripts/build.sh"

gallery=$repo/docs/gallery
screen=384x216
themes=/usr/share/icons
limit=$((10 * 1024 * 1024))
# Debian's ImageMagick, by its own path: the first convert on the PATH need not be it.
convert=/usr/bin/convert

# Picture names and the effects' names, in the order of their numbers 1 to 8.
fills=(spiral-sides flock arc-swing column-tumble column-spin ring-spiral column-cartwheel
  zoom-drop)
clears=(ring-dance-corners ring-dance-fly-out vortex-dance-fly-out weave fold-rows fold-columns
  interlace balloon)

# Hundredths of a second each picture of an animation shows; the last one stays longer.
frame_delay=6
end_delay=150
# A fill shows every frame, or every second or third one, the motion readable, and at most
# fill_pictures of them: a longer fill shows its first part, then the full grid. A clear
# changes the whole screen from frame to frame, so its pictures cost most: a clear shows every
# Nth frame, at most clear_pictures of them, from its start to its end.
fill_pictures=120
fill_step=3
clear_pictures=60

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The full-colour PNG icons of the themes at 48 pixels, copied below a folder named "icons" so
# that the render tool takes its first level for the themes.
stage_icons() {
  local icons=$work/icons file
  while IFS= read -r file; do
    mkdir -p "$icons/$(dirname "${file#"$themes"/}")"
    cp "$file" "$icons/${file#"$themes"/}"
  done < <(find "$themes"/Adwaita/48x48 "$themes"/hicolor/48x48 -type f -name '*.png' \
    ! -name '*symbolic*' | LC_ALL=C sort)
  if [[ ! -d $icons ]]; then
    echo "make_gallery: no full-colour icons under $themes (adwaita-icon-theme)" >&2
    exit 1
  fi
}

# render DIR FILL CLEAR: every frame of one cycle as DIR/frame-NNNNNN.png, and its trace.
render() {
  local dir=$1 fill=$2 clear=$3
  "$render" --icons "$work/icons" --screen "$screen" --fill "$fill" --clear "$clear" \
    --out "$dir" --trace "$dir/trace.jsonl" >/dev/null
}

# frames_of DIR KIND: the numbers of the frames the fill ("Fill") or the clear ("Clear") drew.
frames_of() {
  local dir=$1 kind=$2
  awk -F'[:,]' -v kind="$kind" '{
    fill = index($0, "\"effect\":\"Fill") > 0
    if ((kind == "Fill") == fill) print $2
  }' "$dir/trace.jsonl"
}

# pictures_of MOST LONGEST FRAME...: every Nth of the frames, N as small as gives at most MOST
# pictures but not above LONGEST, the first MOST - 1 of those and the last frame.
pictures_of() {
  local most=$1 longest=$2
  shift 2
  local step=$((($# + most - 1) / most)) i=0 shown=0 frame
  ((step <= longest)) || step=$longest
  for frame in "${@:1:$#-1}"; do
    if ((i % step == 0 && shown < most - 1)); then
      echo "$frame"
      shown=$((shown + 1))
    fi
    i=$((i + 1))
  done
  echo "${*: -1}"
}

# animate DIR GIF [HELD] FRAME...: the GIF of the frames' PNGs; a HELD frame (or "-") is shown
# first for as long as the last.
animate() {
  local dir=$1 gif=$2 held=$3
  shift 3
  local args=(-loop 0)
  if [[ $held != - ]]; then
    args+=(-delay "$end_delay" "$dir/$(printf 'frame-%06d.png' "$held")")
  fi
  args+=(-delay "$frame_delay")
  local frames=("$@") last=${*: -1} frame
  for frame in "${frames[@]::${#frames[@]}-1}"; do
    args+=("$dir/$(printf 'frame-%06d.png' "$frame")")
  done
  args+=(-delay "$end_delay" "$dir/$(printf 'frame-%06d.png' "$last")")
  "$convert" "${args[@]}" +dither -layers Optimize "$gif"
}

pikrim_build native pikrim-render >/dev/null
render=$(pikrim_build_dir native)/pikrim-render
stage_icons
rm -rf "$gallery"
mkdir -p "$gallery"

for k in {1..8}; do
  # A fill is seen on its own: the clear that follows is left out.
  dir=$work/fill-$k
  render "$dir" "$k" 4
  mapfile -t frames < <(frames_of "$dir" Fill)
  mapfile -t pictures < <(pictures_of "$fill_pictures" "$fill_step" "${frames[@]}")
  animate "$dir" "$gallery/fill-$k-${fills[k - 1]}.gif" - "${pictures[@]}"

  # A clear starts from the full grid, which the short zoom drop fill lays.
  dir=$work/clear-$k
  render "$dir" 8 "$k"
  mapfile -t frames < <(frames_of "$dir" Fill)
  full=${frames[-1]}
  mapfile -t frames < <(frames_of "$dir" Clear)
  mapfile -t pictures < <(pictures_of "$clear_pictures" "${#frames[@]}" "${frames[@]}")
  animate "$dir" "$gallery/clear-$k-${clears[k - 1]}.gif" "$full" "${pictures[@]}"
done

total=$(du -cb "$gallery"/*.gif | tail -1 | cut -f1)
echo "make_gallery: $(find "$gallery" -name '*.gif' | wc -l) pictures in docs/gallery," \
  "$((total / 1024)) KiB in all"
if ((total > limit)); then
  echo "make_gallery: the gallery exceeds $((limit / 1024 / 1024)) MB" >&2
  exit 1
fi
