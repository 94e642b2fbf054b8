#!/usr/bin/env bash
# The Win32 host on real windows under Wine (host_check.exe): the command line, captions, the
# close paths, event routing, timers, modal showing, GDI drawing into surfaces and the exit codes.
source "$(dirname "$0")/../lib.sh"

e2e_start_wine
e2e_run_check host_check.exe 120 host_check
e2e_pass "$e2e_check_summary"
