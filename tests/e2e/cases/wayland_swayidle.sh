#!/usr/bin/env bash
# pikrim as swayidle's command under sway: `swayidle -w timeout 2 '<installed pikrim>
# -fullscreen'` starts it by itself once the seat has been idle for 2 s; it fills the output with
# the themes' icons, a key ends it, swayidle keeps running, and after 2 s more of idleness starts
# it again.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../x11_lib.sh"
source "$(dirname "$0")/../wayland_lib.sh"

command -v swayidle >/dev/null || e2e_fail "swayidle is not installed (scripts/setup.sh)"
wayland_start_sway 1024x768
wayland_move 4 300
idle_from=$(pikrim_now_ms)
wayland_start_program swayidle.log swayidle -w timeout 2 \
  "$(x11_installed_pikrim) -fullscreen -pause 0 -pace 1"
launcher=$wayland_program_pid

pikrim_wait_until 10 x11_user_pikrim_running || e2e_fail "swayidle started no pikrim within 10 s"
started=$(($(pikrim_now_ms) - idle_from))
((started >= 1500)) ||
  e2e_fail "pikrim started $started ms after the last input, before 2 s of idleness"
wayland_wait_grid 30 "swayidle's start"
wayland_key a
pikrim_wait_until 3 x11_no_user_pikrim_running ||
  e2e_fail "pikrim still running 3 s after a key: $(x11_user_pikrims)"
pikrim_alive "$launcher" || e2e_fail "swayidle ended with its command"

idle_from=$(pikrim_now_ms)
pikrim_wait_until 10 x11_user_pikrim_running ||
  e2e_fail "swayidle did not start pikrim again within 10 s"
again=$(($(pikrim_now_ms) - idle_from))
wayland_wait_display 20
e2e_pass "pikrim started ${started} ms after the last input, filled the output, ended on a key;" \
  "started again ${again} ms after it, with swayidle running on"
