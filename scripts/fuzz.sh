#!/usr/bin/env bash
# Builds the preset fuzz and runs every libFuzzer target (or the ones named, e.g. list_record)
# for PIKRIM_FUZZ_SECONDS (default 60) seconds each, all at once, on a scratch copy of its seed
# corpus in tests/fixtures/fuzz/NAME/. Prints PASS/FAIL per target and the line
# "fuzz: N passed, N failed"; each target leaves its log, and crash inputs when it fails, in
# out/fuzz/NAME/.
set -uo pipefail

fuzz_root=$(cd "$(dirname "$0")/.." && pwd)
source "$fuzz_root/scripts/build.sh"
source "$fuzz_root/scripts/wait.sh"

seconds=${PIKRIM_FUZZ_SECONDS:-60}
out=${PIKRIM_FUZZ_OUT:-$pikrim_repo/out/fuzz}
corpora=$pikrim_repo/tests/fixtures/fuzz

# The longest input each target is given: ten stored texts; a list of 16 records; a long
# command line; a small executable or icon file holding an icon of four sizes (the seeds reach
# 45 KB); an XPM icon of 48 pixels; a PNG icon of a few chunks; a frame record of a few frames.
declare -A max_len=([settings_text]=512 [list_record]=4096 [command_line]=1024
  [executable_icons]=65536 [icon_directory]=65536 [xpm_text]=16384 [png_header]=4096
  [frame_record]=4096)

if (($# > 0)); then
  names=("$@")
else
  names=()
  for source in "$pikrim_repo"/tests/fuzz/*_fuzz.cpp; do
    name=$(basename "$source" .cpp)
    names+=("${name%_fuzz}")
  done
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/pikrim-fuzz.XXXXXX")
declare -A pids=()
end_runs() {
  for pid in "${pids[@]}"; do pikrim_end_process "$pid"; done
  rm -rf "$scratch"
}
trap end_runs EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

rm -rf "$out"
mkdir -p "$out"
echo "fuzz: building the preset fuzz"
built=1
pikrim_build fuzz >"$out/build.log" 2>&1 || built=0
if ((built == 0)); then
  tail -n 20 "$out/build.log" | sed 's/^/    /'
fi
bin=$(pikrim_build_dir fuzz)

# start_target NAME: starts fuzzing NAME on a scratch copy of its corpus; its process id goes
# into pids[NAME].
start_target() {
  local name=$1 dir=$out/$1
  mkdir -p "$dir" "$scratch/$name"
  cp -r "$corpora/$name" "$scratch/$name/corpus"
  timeout --kill-after=10 $((seconds + 60)) "$bin/fuzz_$name" \
    -max_total_time="$seconds" -max_len="${max_len[$name]:-1024}" -timeout=10 \
    -artifact_prefix="$dir/" "$scratch/$name/corpus" >"$dir/fuzz.log" 2>&1 </dev/null &
  pids[$name]=$!
}

for name in "${names[@]}"; do
  mkdir -p "$out/$name"
  if ((built == 1)) && [[ -x $bin/fuzz_$name && -d $corpora/$name ]]; then
    start_target "$name"
  fi
done
declare -A codes=()
for name in "${!pids[@]}"; do
  code=0
  wait "${pids[$name]}" || code=$?
  codes[$name]=$code
done
pids=()

passed=0
failed=0
for name in "${names[@]}"; do
  dir=$out/$name
  code=${codes[$name]:-none}
  crashes=$(find "$dir" -maxdepth 1 -type f ! -name fuzz.log | wc -l)
  # libFuzzer's last line "#RUNS DONE cov: EDGES ..." gives the runs and the edges covered.
  stats=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$dir/fuzz.log" 2>/dev/null | tail -n 1 |
    sed -E 's/^#([0-9]+)[[:space:]]+DONE[[:space:]]+cov: ([0-9]+).*/\1 runs, coverage \2/')
  if [[ $code == 0 ]] && ((crashes == 0)); then
    echo "PASS fuzz_$name (${seconds} s): $stats"
    passed=$((passed + 1))
    continue
  fi
  if ((built == 0)); then
    reason="the preset fuzz did not build"
  elif [[ $code == none ]]; then
    reason="no target fuzz_$name or no corpus tests/fixtures/fuzz/$name"
  elif [[ $code == 124 || $code == 137 ]]; then
    reason="did not finish within $((seconds + 60)) s"
  else
    reason=$(grep -m 1 -E 'broken promise|ERROR: ' "$dir/fuzz.log" || echo "exited with code $code")
  fi
  echo "FAIL fuzz_$name: $reason"
  for input in "$dir"/*; do
    [[ -f $input && $input != */fuzz.log ]] || continue
    echo "    input: $input (rerun: $bin/fuzz_$name $input)"
  done
  [[ ! -f $dir/fuzz.log ]] || echo "    (log: $dir/fuzz.log)"
  failed=$((failed + 1))
done

echo "fuzz: $passed passed, $failed failed"
((failed == 0))
