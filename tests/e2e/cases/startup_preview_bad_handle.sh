#!/usr/bin/env bash
# A preview request whose handle is not a window (/p 999999, /p with no number) opens nothing and
# ends, instead of living on with an unseen window.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../startup_lib.sh"

e2e_start_wine
results=()
for args in "/p 999999" "/p"; do
  # shellcheck disable=SC2086 # the switch and its number are two arguments
  e2e_start_scr $args
  startup_quiet_end 10
  results+=("$args: $startup_took ms")
done

e2e_pass "ended without a window (${results[*]})"
