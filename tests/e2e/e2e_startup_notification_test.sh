#!/usr/bin/env bash
# End to end on X11: started by a launcher with a start-up notification ID,
# the program ends the notification (a "remove" message with its ID) when
# its first window shows: the error report, where a file is missing, before
# the main window; otherwise the main window.
#   e2e_startup_notification_test.sh PROGRAM STARTUP_MESSAGES
source "$(dirname "$(realpath "$0")")/e2e_start.sh" "$1"
LISTENER=$2
trap 'stop_x_session; rm -rf "$WORK"' EXIT
start_x_session || { echo "FAILED: no X session"; exit 1; }

# starts_with_id FOLDER ID: the program in the folder, with the listener
# taking the one message it waits for into $WORK/ID.messages.
starts_with_id() {
    "$LISTENER" 1 >"$WORK/$2.messages" &
    until_true grep -q '^listening$' "$WORK/$2.messages"
    (cd "$1" && exec env DESKTOP_STARTUP_ID="$2" "$PROGRAM" 2>/dev/null) &
    APP=$!
}
removed() { grep -qx "remove: ID=$1" "$WORK/$1.messages"; }

make_fixture "$WORK/missing"
rm "$WORK/missing/raion7.krd"
starts_with_id "$WORK/missing" mordovia-missing_TIME1
BOX=$(wait_for_window mordovia-map)
check "the report shows first" test -n "$BOX"
check "the report ends the notification" until_true removed mordovia-missing_TIME1
check "before the main window shows" test -z "$(xdotool search --onlyvisible --name '^Form1$')"
activate "$BOX"; xdotool key Return
WIN=$(wait_for_window Form1)
wmctrl -i -c "$WIN"
wait "$APP"

make_fixture "$WORK/map"
starts_with_id "$WORK/map" mordovia-map_TIME2
WIN=$(wait_for_window Form1)
check "with no report, the main window shows" test -n "$WIN"
check "and ends the notification" until_true removed mordovia-map_TIME2
wmctrl -i -c "$WIN"
wait "$APP"
finish_checks
