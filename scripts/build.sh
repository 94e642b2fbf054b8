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

# pikrim_ctest PRESET: runs the tests of a built preset. A test preset always tests the preset's
# own build folder, so a build moved by PIKRIM_BUILD_ROOT gets the preset's options by hand.
pikrim_ctest() {
  local preset=$1
  if [[ -z ${PIKRIM_BUILD_ROOT:-} ]]; then
    (cd "$pikrim_repo" && ctest --preset "$preset" --parallel "$(pikrim_jobs)")
  else
    ctest --test-dir "$(pikrim_build_dir "$preset")" --output-on-failure --no-tests=error \
      --parallel "$(pikrim_jobs)"
  fi
}
