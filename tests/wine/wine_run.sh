#!/usr/bin/env bash
# Runs a Windows program under Wine, as `wine PROGRAM ARGS...` does: ctest
# and test discovery run every Windows test program through this. The
# session keeps Wine quiet (WINEDEBUG=-all), so a Wine that fails before
# the program starts would say nothing; here Wine's error channel is kept
# aside, and when the run fails the output ends with how Wine ended, what
# that channel printed, and whether the session's server still runs.
#   [WINE_LOCALE=ll_CC.UTF-8] wine_run.sh PROGRAM [ARGS...]
set -uo pipefail

# A program run in a locale of its own (WINE_LOCALE) runs in the session's
# prefix for it (tests/wine/wine_session.sh): Wine keeps one code page a prefix.
if [ -n "${WINE_LOCALE:-}" ]; then
    [ -d "${WINEPREFIX:-}.$WINE_LOCALE" ] || { echo "wine: the session has no prefix for $WINE_LOCALE" >&2; exit 1; }
    export WINEPREFIX=$WINEPREFIX.$WINE_LOCALE LC_ALL=$WINE_LOCALE
fi

errors=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX")
trap 'rm -f "$errors" "$errors.out"' EXIT

# Wine writes its channels' lines as "0024:err:module:...", or, before its
# first thread is made, as "err:virtual:..."; everything else on the error
# stream is the program's own, passed on as it comes.
# A file, not a pipe: a Wine process that outlives the program (a service
# it started) would hold a pipe open and keep the run from ending.
start=$(date +%s%N)
WINEDEBUG=-all,err+all "$(dirname "$0")/wine_bin/wine" "$@" 2>"$errors.out"
status=$?
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
channel_line='^([0-9a-f]{4}:)?(err|fixme|warn|trace):'
grep -Ev "$channel_line" "$errors.out" >&2
grep -E "$channel_line" "$errors.out" >"$errors"

if [ $status -ne 0 ]; then
    {
        echo "wine: $(basename "$1") ended with exit code $status after $elapsed_ms ms"
        if [ -s "$errors" ]; then
            echo "wine: its error channel printed:"
            cat "$errors"
        else
            echo "wine: its error channel printed nothing"
        fi
        if [ -n "${WINE_SERVER_PID:-}" ]; then
            # An ended server waits as a zombie until init reaps it, which
            # can take seconds: only a state other than Z is a running one.
            state=$(ps -o stat= -p "$WINE_SERVER_PID" 2>/dev/null || true)
            if [ -n "$state" ] && [ "${state#Z}" = "$state" ]; then
                echo "wine: the session's server (pid $WINE_SERVER_PID) still runs"
            else
                echo "wine: the session's server (pid $WINE_SERVER_PID) has ended"
            fi
        fi
    } >&2
fi
exit $status
