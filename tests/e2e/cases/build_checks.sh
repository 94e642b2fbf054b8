#!/usr/bin/env bash
# Pikrim.scr is a 32-bit GUI PE file that needs nothing beside it but Windows' own DLLs.
source "$(dirname "$0")/../lib.sh"

e2e_require_scr
scr=$(e2e_scr_path)

kind=$(file -b "$scr")
[[ $kind == "PE32 executable (GUI) Intel 80386"* ]] || e2e_fail "file says: $kind"

allowed='^(KERNEL32|USER32|GDI32|SHELL32|COMDLG32|WINMM|ADVAPI32|SHLWAPI|MSVCRT|OLE32|COMCTL32|API-MS-WIN-CRT-[A-Z0-9-]+)\.DLL$'
dlls=$(i686-w64-mingw32-objdump -p "$scr" | awk '/DLL Name:/ { print $3 }')
[[ -n $dlls ]] || e2e_fail "objdump lists no imported DLL"
foreign=$(tr '[:lower:]' '[:upper:]' <<<"$dlls" | grep -Ev "$allowed" || true)
[[ -z $foreign ]] || e2e_fail "imports DLLs that are not Windows' own: $(paste -sd ' ' <<<"$foreign")"

e2e_pass "PE32 GUI i386, imports $(paste -sd " " <<<"$dlls")"
