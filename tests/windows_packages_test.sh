#!/usr/bin/env bash
# The Windows downloads: what the zip holds, and the installer installing
# and uninstalling silently under Wine, in the session's prefix.
#   windows_packages_test.sh ZIP INSTALLER
set -uo pipefail
ZIP=$1
INSTALLER=$2
HERE=$(dirname "$(realpath "$0")")
source "$HERE/e2e/checks.sh"
: "${WINEPREFIX:?run inside a Wine session (tests/wine_session.sh)}"

listing=$(cmake -E tar tf "$ZIP")
folder=$(basename "$ZIP" .zip)
check "the zip holds the program" grep -qx "$folder/mordovia-map.exe" <<<"$listing"
check "the zip holds the readme" grep -qx "$folder/readme.txt" <<<"$listing"
check "the zip holds the 23 region files beside the program" \
    equals "$(grep -c "^$folder/raion[0-9]*\.krd$" <<<"$listing")" 23

dir="$WINEPREFIX/drive_c/Program Files/mordovia-map"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/mordovia-map"
timeout 120 wine "$INSTALLER" /S
check "the installer exits with 0" equals "$?" 0
check "the program is installed under Program Files" test -f "$dir/mordovia-map.exe"
check "the sample map is installed with it" equals "$(ls "$dir/map" | grep -c '^raion[0-9]*\.krd$')" 23
check "and the readme" test -f "$dir/readme.txt"
check "the Start menu has the shortcut" test -f "$menu/mordovia-map.lnk"
check "the shortcut starts the program in the map's folder" \
    grep -q 'C:\\Program Files\\mordovia-map\\map$' <(strings -el "$menu/mordovia-map.lnk")
check "the uninstaller is there" test -f "$dir/uninstall.exe"

# The uninstaller copies itself away and runs from there: wait for its work.
timeout 120 wine "$dir/uninstall.exe" /S
for _ in $(seq 100); do [ -e "$dir" ] || break; sleep 0.2; done
check "uninstalling removes the program's folder" test ! -e "$dir"
check "and the shortcut" test ! -e "$menu"
finish_checks
