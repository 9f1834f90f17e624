# shellcheck shell=bash
# Sourced by ./dev: long fuzz runs, merged into the tree's corpus.

# Every fuzz target side by side for SECONDS, the cores shared among them,
# each worker in the target's own corpus folder, where the others find
# what it adds; then what covers something new is merged, minimized, into
# the seed corpus in the tree, so that it grows with each long run. A
# finding (a crash, a leak, a time-out) is kept in the target's findings
# folder and fails the run.
FUZZ_TARGETS=(region_reader_fuzz draw_map_fuzz retained_frame_fuzz vertex_chunks_fuzz)
fuzz_targets() { # fuzz_targets SECONDS
    local seconds=$1 workers=$((JOBS / ${#FUZZ_TARGETS[@]})) target worker runs status=0
    [ $workers -ge 1 ] || workers=1
    build fuzz || return 1
    runs=$(pwd)/build/fuzz/runs
    rm -rf "$runs"
    LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0"
    export LSAN_OPTIONS
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    echo "Fuzzing ${#FUZZ_TARGETS[@]} targets for $seconds s, $workers workers each"
    for target in "${FUZZ_TARGETS[@]}"; do
        mkdir -p "$runs/$target/corpus" "$runs/$target/findings"
        for ((worker = 1; worker <= workers; worker++)); do
            (cd "$runs/$target" && "../../fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
                -print_final_stats=1 -artifact_prefix=findings/ corpus "../../../../fuzz/corpus/$target" \
                >"worker-$worker.log" 2>&1) &
        done
    done
    wait
    for target in "${FUZZ_TARGETS[@]}"; do
        local before after
        before=$(find "fuzz/corpus/$target" -type f | wc -l)
        "build/fuzz/fuzz/$target" -merge=1 "fuzz/corpus/$target" "$runs/$target/corpus" >"$runs/$target/merge.log" 2>&1 ||
            { tail -20 "$runs/$target/merge.log"; status=1; }
        after=$(find "fuzz/corpus/$target" -type f | wc -l)
        fuzz_summary "$target" "$runs/$target" "$before" "$after" || status=1
    done
    return $status
}

# fuzz_summary TARGET RUNS BEFORE AFTER: one line of what the target's
# workers did; fails when they found something.
fuzz_summary() {
    local execs edges findings
    execs=$(cat "$2"/worker-*.log | awk '/stat::number_of_executed_units/ {sum += $2} END {print sum + 0}')
    edges=$(cat "$2"/worker-*.log | awk '/ cov: / {for (i = 1; i < NF; i++) if ($i == "cov:" && $(i + 1) > max) max = $(i + 1)} END {print max + 0}')
    findings=$(find "$2/findings" -type f | wc -l)
    printf '%-20s %12s execs  %5s edges  corpus %s -> %s  %s findings\n' "$1" "$execs" "$edges" "$3" "$4" "$findings"
    [ "$findings" -eq 0 ] || { echo "  kept in $2/findings; the workers' logs say more" >&2; return 1; }
}
