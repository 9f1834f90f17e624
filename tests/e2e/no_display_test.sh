#!/usr/bin/env bash
# Started with no display, the program says so in one line on standard
# error and ends with 1, instead of Qt's advice and an abort.
#   no_display_test.sh PROGRAM
set -uo pipefail
source "$(dirname "$(realpath "$0")")/checks.sh"
err=$(mktemp)
trap 'rm -f "$err"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$1" 2>"$err"
check "with no display it ends with 1" equals "$?" 1
check "and says why in one line" equals "$(cat "$err")" "mordovia-map: no display to open a window on."
finish_checks
