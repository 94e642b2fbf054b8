#!/usr/bin/env bash
# The registry settings store and the Windows file services behave as start-up, the scan and the
# feed rely on (startup_services_check.exe), and the store keeps text values under
# HKCU\Software\VB and VBA Program Settings\Pikrim_Pw\Setting, none under HKCU\Software\Pikrim_Pw.
source "$(dirname "$0")/../lib.sh"

e2e_start_wine
e2e_run_check startup_services_check.exe 60 services

key=$e2e_settings_key
[[ $(e2e_reg_value "$key" Pc_Spec) == " 30" ]] || e2e_fail "Pc_Spec is not the text \" 30\" under $key"
e2e_reg_query "$key" | grep -Eq '^    Pc_Spec    REG_SZ    ' || e2e_fail "Pc_Spec is not a REG_SZ value"
e2e_no_reg_key 'HKCU\Software\Pikrim_Pw'

e2e_pass "$e2e_check_summary; values are REG_SZ under $key"
