# Helpers of the cases on a Japanese system, on top of lib.sh: Wine in the locale ja_JP.UTF-8,
# whose code page is Shift-JIS (932).

source "$e2e_root/../../scripts/setup.sh"

# japanese_start_wine: generates the locale when it is missing, then starts Wine in it (see
# e2e_start_wine) and fails unless the system's ANSI code page is 932.
japanese_start_wine() {
  pikrim_generate_locales || e2e_fail "the locale ja_JP.UTF-8 could not be generated"
  e2e_start_wine --locale ja_JP.UTF-8
  local acp
  acp=$(e2e_reg_value 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' ACP)
  [[ $acp == 932 ]] || e2e_fail "Wine's ANSI code page is '$acp', not 932"
}

# japanese_record PATH: the list record of PATH on a Japanese system: its Shift-JIS bytes padded
# with blanks to 255 bytes.
japanese_record() {
  local bytes
  bytes=$(iconv -f UTF-8 -t CP932 <<<"$1") || e2e_fail "iconv cannot write $1 in CP932"
  LC_ALL=C printf '%-255s' "$bytes"
}

# japanese_record_count LIST RECORD: how many of the list's 255-byte records are exactly RECORD.
japanese_record_count() {
  LC_ALL=C fold -b -w 255 "$1" | LC_ALL=C grep -cxF -- "$2" || true
}

# japanese_expect_listed LIST PATH...: fails unless each path's record is in the list exactly once.
japanese_expect_listed() {
  local list=$1 path count
  shift
  for path in "$@"; do
    count=$(japanese_record_count "$list" "$(japanese_record "$path")")
    ((count == 1)) || e2e_fail "$count records of the list hold the CP932 bytes of $path"
  done
}
