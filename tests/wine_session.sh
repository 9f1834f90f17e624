# Sourced to run Windows test programs under Wine: a fresh prefix in the
# build folder, one persistent server for the whole run, and no crash
# dialog that could hold a test until its time-out.
start_wine() { # start_wine PREFIX
    export WINEPREFIX=$1 WINEDEBUG=-all,err+winediag WINEDLLOVERRIDES=winemenubuilder.exe=d
    # Every wine the session starts, the tests' own included, starts with
    # the address layout fixed: see wine_bin/wine.
    PATH="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine_bin:$PATH"
    export PATH
    rm -rf "$WINEPREFIX"
    timeout 120 wine wineboot -i >/dev/null 2>&1
    timeout 60 wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    # Debian's Wine does not look in its own font folder: without these,
    # "MS Sans Serif" falls back to another face.
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    wineserver -k 2>/dev/null || true
    timeout 30 wineserver -w || true
    wineserver -p
    # Wine's services start now, so that they do not hold ctest's output pipe.
    timeout 60 wine cmd /c exit </dev/null >/dev/null 2>&1
    WINE_SERVER_PID=$(wine_server_pid)
    export WINE_SERVER_PID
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
    local status=0
    if [ -n "${WINE_SERVER_PID:-}" ] && [ "$(wine_server_pid)" != "$WINE_SERVER_PID" ]; then
        echo "wine: the session's server (pid $WINE_SERVER_PID) ended before the session did" >&2
        status=1
    fi
    wineserver -k 2>/dev/null || true
    timeout 30 wineserver -w 2>/dev/null || true
    rm -rf "$WINEPREFIX"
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
