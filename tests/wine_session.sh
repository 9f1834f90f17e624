# Sourced to run Windows test programs under Wine: a fresh prefix in the
# build folder, one persistent server for the whole run, and no crash
# dialog that could hold a test until its time-out.
start_wine() { # start_wine PREFIX
    export WINEPREFIX=$1 WINEDEBUG=-all,err+winediag WINEDLLOVERRIDES=winemenubuilder.exe=d
    rm -rf "$WINEPREFIX"
    timeout 120 wineboot -i >/dev/null 2>&1
    timeout 60 wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    # Debian's Wine does not look in its own font folder: without these,
    # "MS Sans Serif" falls back to another face.
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    wineserver -k 2>/dev/null || true
    timeout 30 wineserver -w || true
    wineserver -p
    # Wine's services start now, so that they do not hold ctest's output pipe.
    timeout 60 wine cmd /c exit </dev/null >/dev/null 2>&1
}

stop_wine() {
    wineserver -k 2>/dev/null || true
    timeout 30 wineserver -w 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}

# A Wine session keeps the screen its desktop was made on: a test that
# moves to another X screen starts the server again, on the new display.
restart_wine_server() {
    wineserver -k 2>/dev/null || true
    timeout 30 wineserver -w 2>/dev/null || true
    wineserver -p </dev/null >/dev/null 2>&1
    timeout 60 wine cmd /c exit </dev/null >/dev/null 2>&1
}
