# shellcheck shell=bash
# Sourced by ./dev: the closing summary of ./dev test: a line a stage, and
# what failed in each failed stage.

# summarize_stages: one line a stage, and the run fails, naming the stages
# that failed or never ran.
summarize_stages() {
    local name failed=()
    echo "---- stages (seconds taken, seconds of CPU)"
    for name in "${STAGE_ORDER[@]}"; do
        printf '  %-14s %5s %6s  %s\n' "$name" "${STAGE_TIME[$name]}" "${STAGE_CPU[$name]}" \
            "$([ "${STAGE_STATUS[$name]}" -eq 0 ] && echo passed || echo FAILED)"
        [ "${STAGE_STATUS[$name]}" -eq 0 ] || failed+=("$name")
    done
    [ "${STAGE_STATUS[release-build]}" -eq 0 ] || failed+=("release and memcheck (not run: no release build)")
    [ ${#failed[@]} -eq 0 ] && { echo "every stage passed"; return 0; }
    for name in "${STAGE_ORDER[@]}"; do
        [ "${STAGE_STATUS[$name]}" -eq 0 ] || print_failures "$name"
    done
    echo "FAILED: ${failed[*]}" >&2
    return 1
}

# print_failures STAGE: what failed in a stage, again at the end of the run,
# where a long log's tail is read: each failing subtest of a node test with its
# error, each GoogleTest failure, each failed check of a shell test, what the
# Wine runner said of a Wine that failed, and the tests ctest gave up on.
print_failures() {
    echo "---- what failed in $1"
    awk '
        /^[ \t]*not ok [0-9]+ - / { block = 40 }
        /: Failure$/ { block = 12 }
        /^FAILED: |\*\*\*(Failed|Timeout|Exception)|Timeout\)? *[0-9.]+ sec$|^wine: |^err:/ { print; next }
        block > 0 { print; block--; if ($0 ~ /^[ \t]*\.\.\.$|^\[  FAILED  \]/) block = 0 }
    ' "$LOGS/$1.log" | head -n 200
}
