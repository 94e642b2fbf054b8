#!/usr/bin/env bash
# The table of blit cases gives the same pixels on our raster as on Wine's GDI.
source "$(dirname "$0")/../lib.sh"

e2e_start_wine
e2e_run_check blit_crosscheck.exe 120 crosscheck
e2e_pass "${e2e_check_summary:-exit code 0}"
