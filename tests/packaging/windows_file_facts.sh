# shellcheck shell=bash
# Sourced by the Windows package tests. file_facts KIND FILE: what Windows
# shows of a file (its version strings, icons or manifest), read under Wine
# by the facts tool, $FACTS. A file's facts never change, so a read that
# gives nothing (a Wine process that ended without running, seen once
# beside a heavy build) is made again, until E2E_WAIT.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/x_session.sh"

read_file_facts() { # read_file_facts KIND FILE: into FILE_FACTS, failing when there are none
    FILE_FACTS=$(wine "$FACTS" "$1" "$(winepath -w "$2" 2>/dev/null)" 2>/dev/null | tr -d '\r')
    [ -n "$FILE_FACTS" ]
}

file_facts() {
    until_true read_file_facts "$1" "$2" || return 1
    printf '%s\n' "$FILE_FACTS"
}
