#!/usr/bin/env bash
# Runs every case under cases/ (or the cases named on the command line, e.g. build_checks), one at a time, and
# prints PASS/FAIL/SKIP per case and the line "e2e: N passed, N failed".
set -uo pipefail

e2e_root=$(cd "$(dirname "$0")" && pwd)
source "$e2e_root/../../scripts/build.sh"
source "$e2e_root/../../scripts/wine.sh"

export PIKRIM_WIN32_BUILD=${PIKRIM_WIN32_BUILD:-$(pikrim_build_dir win32)}
out=${PIKRIM_E2E_OUT:-$pikrim_repo/out/e2e}
case_seconds=${PIKRIM_E2E_CASE_SECONDS:-180}

run_dir=$(mktemp -d "${TMPDIR:-/tmp}/pikrim-e2e-run.XXXXXX")
trap 'pikrim_prefix_stop "$run_dir/template"; rm -rf "$run_dir"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

if (($# > 0)); then
  cases=()
  for name in "$@"; do
    cases+=("$e2e_root/cases/$(basename "$name" .sh).sh")
  done
else
  cases=("$e2e_root"/cases/*.sh)
fi

# The template prefix: `wineboot -i` takes a while, so it runs once and every case copies it.
echo "e2e: making the Wine prefix"
if pikrim_prefix_create "$run_dir/template"; then
  export E2E_TEMPLATE=$run_dir/template
else
  echo "e2e: no template prefix; every case makes its own"
fi

passed=0
failed=0
skipped=0
rm -rf "$out"
for case_file in "${cases[@]}"; do
  name=$(basename "$case_file" .sh)
  export E2E_OUT=$out/$name
  mkdir -p "$E2E_OUT"
  started=$(pikrim_now_ms)
  code=0
  timeout --kill-after=10 "$case_seconds" bash "$case_file" >"$E2E_OUT/case.log" 2>&1 </dev/null || code=$?
  seconds=$(((($(pikrim_now_ms) - started) + 500) / 1000))
  verdict=$(grep -E '^(PASS|FAIL|SKIP): ' "$E2E_OUT/case.log" | tail -n 1)
  if ((code == 0)) && [[ $verdict == PASS:* ]]; then
    echo "PASS $name (${seconds} s): ${verdict#PASS: }"
    passed=$((passed + 1))
  elif ((code == 77)) && [[ $verdict == SKIP:* ]]; then
    echo "SKIP $name: ${verdict#SKIP: }"
    skipped=$((skipped + 1))
  else
    if ((code == 124 || code == 137)); then
      reason="did not finish within $case_seconds s"
    elif [[ $verdict == FAIL:* ]]; then
      reason=${verdict#FAIL: }
    else
      reason="exited with code $code"
    fi
    echo "FAIL $name (${seconds} s): $reason"
    if [[ $verdict != FAIL:* ]]; then
      tail -n 15 "$E2E_OUT/case.log" | sed 's/^/    /'
    fi
    echo "    (log and screenshots: $E2E_OUT)"
    failed=$((failed + 1))
  fi
done

echo "e2e: $passed passed, $failed failed$( ((skipped == 0)) || echo ", $skipped skipped")"
((failed == 0))
