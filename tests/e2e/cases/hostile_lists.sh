#!/usr/bin/env bash
# Icon lists of records that lead nowhere or to broken files, and a list of random bytes: the
# display opens, shows its background, ends within 3 s of a movement with a normal exit and
# nothing crashes.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../display_lib.sh"

# hostile_list_run WHAT: one run of the display on the list in place.
hostile_list_run() {
  local code
  display_start /s
  sleep 2
  e2e_scr_running || e2e_fail "ended by itself with $1"
  e2e_mouse_move 100 100
  e2e_mouse_move 600 400
  code=$(e2e_wait_exit 3) || e2e_fail "still running 3 s after a movement with $1"
  [[ $code == 0 ]] || e2e_fail "exit code $code with $1"
  [[ -z $(e2e_find_window 'Program Error') ]] || e2e_fail "a crash dialog with $1"
}

e2e_start_wine
bad=$e2e_prefix/drive_c/hostile
mkdir -p "$bad/folder.ico"
: >"$bad/zero.ico"
truncate -s 50M "$bad/big.ico"
printf 'MZ\x90\x00\x03\x00\x00\x00' >"$bad/truncated.exe"
head -c 4096 /dev/zero | tr '\0' 'Z' >"$bad/corrupt.exe"
# A header that claims 65535 images, and one image whose bitmap claims 65536 x 65536 pixels.
printf '\x00\x00\x01\x00\xff\xff' >"$bad/many.ico"
{
  printf '\x00\x00\x01\x00\x01\x00'
  printf '\x00\x00\x00\x00\x01\x00\x20\x00\x28\x00\x00\x00\x16\x00\x00\x00'
  printf '\x28\x00\x00\x00\x00\x00\x01\x00\x00\x00\x02\x00\x01\x00\x20\x00'
  head -c 24 /dev/zero
} >"$bad/huge.ico"

display_list 'C:\hostile\missing.ico' 'C:\hostile\folder.ico' 'C:\hostile' 'NUL' 'CON' \
  'C:\hostile\zero.ico' 'C:\hostile\big.ico' 'C:\hostile\truncated.exe' \
  'C:\hostile\corrupt.exe' 'C:\hostile\many.ico' 'C:\hostile\huge.ico'
hostile_list_run "a list of only unusable records"

display_list 'C:\hostile\zero.ico' 'C:\windows\system32\user32.dll' 'C:\hostile\huge.ico'
hostile_list_run "unusable records beside a usable one"

# Random bytes from a fixed seed, ten records long.
LC_ALL=C awk 'BEGIN { srand(12); for (i = 0; i < 2550; i++) printf "%c", int(rand() * 256) }' \
  >"$e2e_prefix/drive_c/ピクリム.pth"
hostile_list_run "a list of random bytes"
e2e_pass "lists of unusable records and random bytes show a display that ends on a movement"
