# Sourced by the Windows package tests. file_facts KIND FILE: what Windows
# shows of a file (its version strings, icons or manifest), read under Wine
# by the facts tool, $FACTS. A file's facts never change, so a read that
# gives nothing (a Wine process that ended without running, seen once
# beside a heavy build) is made again, for up to a minute.
file_facts() {
    local deadline=$((SECONDS + 60)) facts
    until facts=$(wine "$FACTS" "$1" "$(winepath -w "$2" 2>/dev/null)" 2>/dev/null | tr -d '\r') && [ -n "$facts" ]; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
    printf '%s\n' "$facts"
}
