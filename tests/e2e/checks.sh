# shellcheck shell=bash
# Sourced by the end-to-end scripts: named checks, counted, and the closing
# line that says how many passed.
passed=0
failed=0

check() { # check DESCRIPTION COMMAND... : fails as the command does
    if "${@:2}"; then
        passed=$((passed + 1)); echo "ok: $1"
    else
        failed=$((failed + 1)); echo "FAILED: $1"; return 1
    fi
}
equals() { [ "$1" = "$2" ] || { echo "  expected '$2', got '$1'"; return 1; }; }
holds() { awk "BEGIN {exit !($1)}" || { echo "  not so: $1"; return 1; }; }

# Prints the closing line; fails when any check did.
finish_checks() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}

# region_files_in FOLDER: how many region files (raionN.krd) it holds.
region_files_in() { find "$1" -maxdepth 1 -regex '.*/raion[0-9]+\.krd' | wc -l; }
