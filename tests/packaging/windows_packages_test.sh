#!/usr/bin/env bash
# The Windows downloads: what the zip holds; the installer's version, icon,
# licence page and languages; installing and uninstalling silently under
# Wine, in the session's prefix, with the Programs and Features entry.
#   windows_packages_test.sh FACTS_TOOL ZIP INSTALLER VERSION
set -uo pipefail
FACTS=$1
ZIP=$(realpath "$2")
INSTALLER=$(realpath "$3")
VERSION=$4
HERE=$(dirname "$(realpath "$0")")
source "$HERE/../e2e/checks.sh"
source "$HERE/../e2e/x_session.sh"
: "${WINEPREFIX:?run inside a Wine session (tests/wine/wine_session.sh)}"
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

source "$HERE/windows_file_facts.sh"
facts() { wine "$FACTS" "$1" "$2" 2>/dev/null | tr -d '\r'; }
OUR_ICON="32 16 16 0 20 0 24 0 40 0 48 0 256 0 "

listing=$(cmake -E tar tf "$ZIP")
folder=$(basename "$ZIP" .zip)
check "the zip holds the program" grep -qx "$folder/mordovia-map.exe" <<<"$listing"
check "the zip holds the 23 region files beside the program" \
    equals "$(grep -c "^$folder/raion[0-9]*\.krd$" <<<"$listing")" 23
for text in readme.txt LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    check "the zip holds $text" grep -qx "$folder/$text" <<<"$listing"
done
(cd "$OUT" && cmake -E tar xf "$ZIP")
check "the licence in the zip is the project's" \
    equals "$(tr -d '\r' <"$OUT/$folder/LICENSE.txt")" "$(cat "$HERE/../../LICENSE")"
check "the readme says the districts read before a bad file are drawn" \
    grep -q "the map shows the districts of the files read" "$OUT/$folder/readme.txt"
lacks() { ! grep -q "$1" "$2"; }
check "and no longer that the window opens without the map" lacks "opens without the map" "$OUT/$folder/readme.txt"
check "and what is drawn of the file that failed" grep -q "what was read of that file before it failed" "$OUT/$folder/readme.txt"
check "and no longer that the rest are not drawn" lacks "the rest are not drawn" "$OUT/$folder/readme.txt"
check "the readme says the keys are the Latin letters" grep -q "switch to the English layout" "$OUT/$folder/readme.txt"
check "and to unpack the zip first" grep -q "unpack the zip into a folder first" "$OUT/$folder/readme.txt"

version=$(file_facts version "$INSTALLER")
check "the installer carries the version" grep -qx "ProductVersion=$VERSION" <<<"$version"
check "and its numeric form" grep -qx "FixedFileVersion=$VERSION.0" <<<"$version"
check "and its own file name" grep -qx "OriginalFilename=$(basename "$INSTALLER")" <<<"$version"
check "the installer shows the program's icon" equals "$(file_facts icons "$INSTALLER" | tr '\n' ' ')" "$OUR_ICON"

# Started without /S, the installer opens on the licence page.
: "${DISPLAY:?run on an X display (tests/e2e/x_session.sh)}"
wine "$INSTALLER" >/dev/null 2>&1 &
installer=$!
licence_page_shown() { facts texts "mordovia-map $VERSION Setup" | grep -q "Permission is hereby granted"; }
check "the installer opens on the licence page" until_true licence_page_shown
footer_is_ours() {
    local texts
    texts=$(facts texts "mordovia-map $VERSION Setup")
    grep -q "mordovia-map $VERSION" <<<"$texts" && ! grep -qi nullsoft <<<"$texts"
}
check "its footer names the program, not the tool that made it" until_true footer_is_ours
kill "$installer" 2>/dev/null
wait "$installer" 2>/dev/null

dir="$WINEPREFIX/drive_c/Program Files/mordovia-map"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/mordovia-map"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\mordovia-map'
uninstall() { # the uninstaller copies itself away and runs from there: wait for its work
    timeout 120 wine "$dir/uninstall.exe" /S
    until_true test ! -e "$dir"
}
timeout 120 env LC_ALL=en_US.UTF-8 wine "$INSTALLER" /S
check "the installer exits with 0" equals "$?" 0
check "the program is installed under Program Files" test -f "$dir/mordovia-map.exe"
check "the sample map is installed with it" equals "$(region_files_in "$dir/map")" 23
for text in readme.txt LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    check "and $text" test -f "$dir/$text"
done
check "the Start menu has the shortcut" test -f "$menu/mordovia-map.lnk"
check "the shortcut starts the program in the map's folder" \
    grep -q 'C:\\Program Files\\mordovia-map\\map$' <(strings -el "$menu/mordovia-map.lnk")
check "the uninstaller shows the program's icon" equals "$(file_facts icons "$dir/uninstall.exe" | tr '\n' ' ')" "$OUR_ICON"
entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
value() { awk -v name="$1" '$1 == name {sub(/^ *[^ ]+ +[^ ]+ +/, ""); print}' <<<"$entry"; }
check "Programs and Features names the publisher" equals "$(value Publisher)" "mordovia-map developers"
check "and where the program is" equals "$(value InstallLocation)" 'C:\Program Files\mordovia-map'
check "and the help, the readme" equals "$(value HelpLink)" 'C:\Program Files\mordovia-map\readme.txt'
check "and the size on disk, in KiB" holds "$(printf '%d' "$(value EstimatedSize)") > 300"
check "and the version" equals "$(value DisplayVersion)" "$VERSION"

# While the program runs it holds its files: nothing is removed. A silent
# uninstall run in place (what a script that needs its exit code runs)
# fails with 2; the registry's silent command hands over to a copy of the
# uninstaller in %TEMP% at once, and that copy removes nothing either;
# without /S the user is asked to close the program, and once it is closed
# Retry goes on.
(cd "$dir/map" && exec wine "$dir/mordovia-map.exe" >/dev/null 2>&1) &
program=$!
program_shown() { xdotool search --name '^Form1$' >/dev/null 2>&1; }
check "the installed program starts in its map's folder" until_true program_shown
all_in_place() {
    [ -f "$dir/mordovia-map.exe" ] && [ -f "$dir/uninstall.exe" ] && [ -f "$menu/mordovia-map.lnk" ] &&
        [ "$(region_files_in "$dir/map")" = 23 ] && wine reg query "$key" >/dev/null 2>&1
}
(cd "$dir" && timeout 120 wine cmd /c 'uninstall.exe /S _?=C:\Program Files\mordovia-map' >/dev/null 2>&1)
check "while it runs, a silent uninstall in place fails with exit code 2" equals "$?" 2
check "and removes nothing" all_in_place
timeout 120 wine "$dir/uninstall.exe" /S
copy_ended() { ! pgrep -f '~nsu[^ ]*\.tmp\\Un\.exe' >/dev/null; }
until_true copy_ended
check "the registry's silent uninstall removes nothing either" all_in_place
uninstaller_texts() { facts texts "mordovia-map $VERSION Uninstall"; }
asks_to_close() { grep -qx "mordovia-map is running. Close it, then choose Retry." <(uninstaller_texts); }
# Keys as a keyboard types them (Wine loses track of keys sent to one
# window, and a later window of the uninstaller gets them), to the one
# window of the uninstaller shown: its prompt, or its pages.
uninstaller_window() { xdotool search --onlyvisible --name "^mordovia-map $VERSION Uninstall ?\$" | head -n1; }
press_in_uninstaller() {
    local window
    window=$(uninstaller_window)
    [ -n "$window" ] && xdotool windowactivate --sync "$window" 2>/dev/null && xdotool key "$1"
}
(cd "$dir" && exec wine uninstall.exe >/dev/null 2>&1) &
check "without /S the uninstaller asks for the program to be closed" until_true asks_to_close
wmctrl -i -c "$(uninstaller_window)" # the prompt's Cancel
asks_no_more() { ! asks_to_close && copy_ended; }
check "cancelled, it ends" until_true asks_no_more
check "and removes nothing" all_in_place
(cd "$dir" && exec wine uninstall.exe >/dev/null 2>&1) &
check "asked again" until_true asks_to_close
wmctrl -c Form1
wait "$program"
check "the program closes with 0" equals "$?" 0
press_in_uninstaller Return
confirms() { grep -q "Click Uninstall to start the uninstallation" <(uninstaller_texts); }
check "with the program closed, Retry goes on to the uninstaller's first page" until_true confirms
press_in_uninstaller alt+u
check "which uninstalls: the program's folder is removed" until_true test ! -e "$dir"
check "and the shortcut" test ! -e "$menu"
entry_is_gone() { ! wine reg query "$key" >/dev/null 2>&1; }
check "and the Programs and Features entry" entry_is_gone
completed() { grep -qx "Completed" <(uninstaller_texts); }
check "its last page says it is completed" until_true completed
press_in_uninstaller alt+c
check "and closes" until_true copy_ended

# On a Russian system the installer speaks Russian and names the shortcut
# so; installed again in English, the Russian shortcut goes.
timeout 120 env LC_ALL=ru_RU.UTF-8 wine "$INSTALLER" /S
check "on a Russian system the shortcut is «Карта Мордовии»" test -f "$menu/Карта Мордовии.lnk"
timeout 120 env LC_ALL=en_US.UTF-8 wine "$INSTALLER" /S
check "installed again on an English system, the shortcut is the English one alone" \
    equals "$(ls "$menu")" "mordovia-map.lnk"

# The program started after the uninstaller opened: its Uninstall asks for
# the program to be closed, as the uninstaller does at start.
(cd "$dir" && exec wine uninstall.exe >/dev/null 2>&1) &
check "opened while the program is not running, the uninstaller shows its first page" until_true confirms
(cd "$dir/map" && exec wine "$dir/mordovia-map.exe" >/dev/null 2>&1) &
program=$!
# Once it has taken the foreground, which it does as it shows.
program_active() { [ "$(xdotool getactivewindow getwindowname)" = Form1 ]; }
until_true program_active
press_in_uninstaller alt+u
check "the program started since, Uninstall asks for it to be closed" until_true asks_to_close
check "and has removed nothing" all_in_place
press_in_uninstaller Escape # the prompt's Cancel
aborted() { grep -qx "Uninstall was not completed successfully." <(uninstaller_texts); }
check "cancelled, the uninstall is aborted" until_true aborted
check "and removes nothing" all_in_place
wmctrl -i -c "$(uninstaller_window)"
check "and the uninstaller closes" until_true copy_ended
wmctrl -c Form1
wait "$program"
uninstall
check "uninstalling with the program closed removes the shortcut" test ! -e "$menu"
finish_checks
