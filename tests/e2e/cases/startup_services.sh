#!/usr/bin/env bash
# The registry settings store and the Windows file services behave as start-up, the scan and the
# feed rely on (startup_services_check.exe), and the store keeps text values under
# HKCU\Software\VB and VBA Program Settings\Pikrim_Pw\Setting, none under HKCU\Software\Pikrim_Pw.
source "$(dirname "$0")/../lib.sh"

exe=$PIKRIM_WIN32_BUILD/startup_services_check.exe
[[ -f $exe ]] || e2e_fail "startup_services_check.exe is not built ($exe)"

e2e_start_wine
pikrim_prefix_install "$e2e_prefix" "$exe"
code=0
(cd "$e2e_prefix/drive_c/Pikrim" && timeout 60 wine 'C:\Pikrim\startup_services_check.exe') \
  >"$E2E_OUT/check.log" 2>&1 </dev/null || code=$?
summary=$(grep -a '^services:' "$E2E_OUT/check.log" | tail -n 1 | tr -d '\r' || true)
((code == 0)) || e2e_fail "exit code $code: ${summary:-no summary} (see $E2E_OUT/check.log)"

key=$e2e_settings_key
[[ $(e2e_reg_value "$key" Pc_Spec) == " 30" ]] || e2e_fail "Pc_Spec is not the text \" 30\" under $key"
e2e_reg_query "$key" | grep -Eq '^    Pc_Spec    REG_SZ    ' || e2e_fail "Pc_Spec is not a REG_SZ value"
e2e_no_reg_key 'HKCU\Software\Pikrim_Pw'

e2e_pass "$summary; values are REG_SZ under $key"
