# Configures and builds the CMake presets, each in build/PRESET (or $PIKRIM_BUILD_ROOT/PRESET).

pikrim_repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

pikrim_build_dir() {
  echo "${PIKRIM_BUILD_ROOT:-$pikrim_repo/build}/$1"
}

# Parallel jobs: the machine's cores, at most 4, so a small machine stays responsive.
pikrim_jobs() {
  local cores
  cores=$(nproc)
  echo $((cores < 4 ? cores : 4))
}

# pikrim_build PRESET [TARGET...]: configures the preset and builds the targets (default: all).
pikrim_build() {
  local preset=$1
  shift
  local dir targets=()
  dir=$(pikrim_build_dir "$preset")
  for target in "$@"; do
    targets+=(--target "$target")
  done
  (cd "$pikrim_repo" && cmake --preset "$preset" -B "$dir" >/dev/null) &&
    cmake --build "$dir" --parallel "$(pikrim_jobs)" "${targets[@]}"
}
