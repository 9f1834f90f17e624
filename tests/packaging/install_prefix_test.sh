#!/usr/bin/env bash
# Installed under a prefix chosen only at install time, the program, its
# sample map and its icons land under that prefix, and the desktop entry
# starts the program in the map's folder there, asking for start-up
# notification, which the program ends at its first window.
#   install_prefix_test.sh BUILD_DIR
set -uo pipefail
source "$(dirname "$(realpath "$0")")/../e2e/checks.sh"
PREFIX=$(mktemp -d)
trap 'rm -rf "$PREFIX"' EXIT

env -u DESTDIR cmake --install "$1" --prefix "$PREFIX" >/dev/null
check "cmake installs under the prefix" equals "$?" 0
check "the program is in its bin folder" test -x "$PREFIX/bin/mordovia-map"
check "the sample map in share/mordovia-map" equals "$(region_files_in "$PREFIX/share/mordovia-map")" 23
check "the icons in the hicolor theme" test -f "$PREFIX/share/icons/hicolor/256x256/apps/mordovia-map.png"
entry="$PREFIX/share/applications/mordovia-map.desktop"
check "the desktop entry starts the program in the map's folder under the prefix" \
    grep -qx "Path=$PREFIX/share/mordovia-map" "$entry"
check "it asks the launcher for start-up notification" grep -qx "StartupNotify=true" "$entry"
check "and is valid" desktop-file-validate "$entry"
finish_checks
