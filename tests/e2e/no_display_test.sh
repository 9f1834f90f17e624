#!/usr/bin/env bash
# Started with no display, or with one named that is not there (an X
# display no server holds, a Wayland socket that does not exist, on either
# platform plug-in or Qt's own pick), the program says so in one line on
# standard error and ends with 1, instead of Qt's advice and an abort.
#   no_display_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$(realpath "$0")")/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A display number no server listens on: its socket is not there.
absent=:$((900 + RANDOM % 99))
while [ -e "/tmp/.X11-unix/X${absent#:}" ]; do absent=:$((${absent#:} + 1)); done

while IFS='|' read -r what settings; do
    read -ra variables <<<"$settings"
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" \
        "${variables[@]}" timeout 20 "$1" 2>"$work/err"
    check "$what: it ends with 1" equals "$?" 1
    check "$what: and says why in one line" equals "$(cat "$work/err")" "mordovia-map: no display to open a window on."
done <<EOF_CASES
no display|
an X display that is not there|DISPLAY=$absent
an X display that is not there, on xcb|DISPLAY=$absent QT_QPA_PLATFORM=xcb
a Wayland socket that is not there|WAYLAND_DISPLAY=wayland-absent
a Wayland socket that is not there, on wayland|WAYLAND_DISPLAY=wayland-absent QT_QPA_PLATFORM=wayland
neither there|DISPLAY=$absent WAYLAND_DISPLAY=$work/wayland-absent
EOF_CASES
finish_checks
