# shellcheck shell=bash
# Sourced to run Windows test programs under Wine: a fresh prefix in the
# build folder (and one for each locale asked for), one persistent server
# each for the whole run, and no crash dialog that could hold a test until
# its time-out.
start_wine() { # start_wine PREFIX [LOCALE...]
    export WINEPREFIX=$1 WINEDEBUG=-all,err+winediag WINEDLLOVERRIDES=winemenubuilder.exe=d
    # Every wine the session starts, the tests' own included, starts with
    # the address layout fixed: see wine_bin/wine.
    PATH="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine_bin:$PATH"
    export PATH
    # Wine keeps one code page a prefix: a program started in a locale of
    # another rewrites the prefix's font list under the programs that run in
    # it. Programs run in a locale of their own (tests/wine/wine_run.sh) run in
    # PREFIX.LOCALE, made here beside the session's.
    local locale making=() job status=0
    WINE_PREFIXES=("$1")
    for locale in "${@:2}"; do WINE_PREFIXES+=("$1.$locale"); done
    for locale in "" "${@:2}"; do
        make_wine_prefix "$1${locale:+.$locale}" "$locale" &
        making+=($!)
    done
    for job in "${making[@]}"; do wait "$job" || status=1; done
    WINE_SERVER_PID=$(wine_server_pid)
    export WINE_SERVER_PID
    return $status
}

# make_wine_prefix PREFIX [LOCALE]: a fresh prefix made in the locale, with
# one persistent server, no crash dialog that could hold a test until its
# time-out, and the fonts Wine brings.
make_wine_prefix() {
    local WINEPREFIX=$1
    export WINEPREFIX
    [ -z "$2" ] || export LC_ALL=$2
    rm -rf "$WINEPREFIX"
    timeout 120 wine wineboot -i >/dev/null 2>&1
    timeout 60 wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    # Debian's Wine does not look in its own font folder: without these,
    # "MS Sans Serif" falls back to another face.
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" || return 1
    wineserver -k 2>/dev/null || true
    timeout 30 wineserver -w || true
    wineserver -p
    # Wine's services start now, so that they do not hold ctest's output pipe.
    timeout 60 wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}

# wine_server_pid: the process id of the server of WINEPREFIX. A server
# works in a folder named after its prefix's device and inode.
wine_server_pid() {
    local pid folder
    folder=$(stat -c 'server-%d-%i' "$WINEPREFIX" | awk -F- '{printf "server-%x-%x", $2, $3}')
    for pid in $(pgrep -x wineserver64); do
        [ "$(basename "$(readlink "/proc/$pid/cwd")")" = "$folder" ] && echo "$pid" && return
    done
}

# stop_wine: fails when the session's server ended before now: every Wine
# run after that started a server of its own, and one run while it went
# may have ended without a word.
stop_wine() {
    local status=0 prefix
    if [ -n "${WINE_SERVER_PID:-}" ] && [ "$(wine_server_pid)" != "$WINE_SERVER_PID" ]; then
        echo "wine: the session's server (pid $WINE_SERVER_PID) ended before the session did" >&2
        status=1
    fi
    for prefix in "${WINE_PREFIXES[@]:-$WINEPREFIX}"; do
        WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
        WINEPREFIX=$prefix timeout 30 wineserver -w 2>/dev/null || true
        rm -rf "$prefix"
    done
    return $status
}

# A Wine session keeps the screen its desktop was made on: a test that
# moves to another X screen starts the server again, on the new display.
restart_wine_server() {
    wineserver -k 2>/dev/null || true
    timeout 30 wineserver -w 2>/dev/null || true
    wineserver -p </dev/null >/dev/null 2>&1
    timeout 60 wine cmd /c exit </dev/null >/dev/null 2>&1
    WINE_SERVER_PID=$(wine_server_pid)
}
