#!/usr/bin/env bash
# End to end: the real program in a directory of region files, on a real X
# server with a window manager, driven by real X input.
#   e2e_test.sh PROGRAM
source "$(dirname "$(realpath "$0")")/e2e_start.sh" "$1"
source "$HERE/held_keys.sh"

trap 'stop_x_session; rm -rf "$WORK"' EXIT

start_x_session || { echo "FAILED: no X session"; exit 1; }

# --- the map: start, click, pan, close ---
make_fixture "$WORK/map"
cd "$WORK/map" || exit 1
"$PROGRAM" 2>"$WORK/map.err" &
APP=$!
WIN=$(wait_for_window Form1)
check "main window titled Form1 appears" test -n "$WIN"
check "window is maximized" until_true has_state "$WIN" MAXIMIZED_VERT
icon_sizes() { xprop -id "$WIN" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr -dc '0-9 \n' | awk '{print $1}' | sort -n | tr '\n' ' '; }
# (Qt's X11 plug-in hands the window manager the sizes up to 128 px.)
check "its icon comes at every size a desktop draws, 16 to 128 px" equals "$(icon_sizes)" "16 22 24 32 48 64 128 "
ready_painted() { painted "$1" $((CX + 480)) $((CY + 750)); }
check "and fills the screen, painted" screenshot_settled_until "$WORK/ready.png" "$WIN" ready_painted "$WORK/ready.png"
check "no map before the click" bash -c "[ \"\$(source $HERE/x_session.sh; pixel $WORK/ready.png $((CX + 250)) $((CY + 640)))\" != FF0000 ]"
xdotool mousemove $((CX + 40)) $((CY + 40)) click 1 # the empty client area keeps no focus
xdotool key a a d w
xdotool mousemove $((CX + 480)) $((CY + 684)) click 1
# Keys before the click reach no handler: the map comes at its first place.
check "click draws the marker where the button stood, the keys before it did nothing" \
    screenshot_until "$WORK/drawn.png" pixel_is "$WORK/drawn.png" $((CX + 250)) $((CY + 680)) FF0000
check "polygon is white" equals "$(pixel "$WORK/drawn.png" $((CX + 210)) $((CY + 670)))" FFFFFF
check "button is gone" equals "$(pixel "$WORK/drawn.png" $((CX + 480)) $((CY + 694)))" "$(pixel "$WORK/ready.png" $((CX + 480)) $((CY + 750)))"
xdotool key a
check "a moves the map 10 pixels left" \
    screenshot_until "$WORK/panned.png" pixel_is "$WORK/panned.png" $((CX + 240)) $((CY + 680)) FF0000
check "the old marker place is cleared" bash -c "[ \"\$(source $HERE/x_session.sh; pixel $WORK/panned.png $((CX + 254)) $((CY + 680)))\" != FF0000 ]"
# Keys are handled in order: once the d after them has moved the map back,
# the others have been handled, and moved nothing.
xdotool key shift+a ctrl+a Left d
check "A, Ctrl+A and Left do nothing" \
    screenshot_until "$WORK/other.png" pixel_is "$WORK/other.png" $((CX + 250)) $((CY + 680)) FF0000
minimize "$WIN"
restore_through "$WIN" "$WIN"
check "map survives minimize and restore" \
    screenshot_until "$WORK/restored.png" pixel_is "$WORK/restored.png" $((CX + 250)) $((CY + 680)) FF0000
wmctrl -i -r "$WIN" -b remove,maximized_vert,maximized_horz
check "restored, the window's outer bounds are 512 x 491 at 313, 223" until_true outer_bounds_are "$WIN" "313 223 512 491"
wmctrl -i -c "$WIN"
timeout "$E2E_WAIT" tail --pid=$APP -f /dev/null
wait $APP; code=$?
check "closing through the window manager exits with 0" equals "$code" 0
check "nothing on standard error" equals "$(grep -v XDG_RUNTIME_DIR "$WORK/map.err")" ""

# checks_on_map DIR CHECKS: the program in DIR, its window painted, then
# the checks; closed afterwards.
checks_on_map() {
    cd "$1" || return 1
    "$PROGRAM" 2>/dev/null &
    APP=$!
    WIN=$(wait_for_window Form1)
    screenshot_settled_until "$WORK/ready.png" "$WIN" ready_painted "$WORK/ready.png"
    "$2"
    wmctrl -i -c "$WIN"
    timeout "$E2E_WAIT" tail --pid=$APP -f /dev/null
    wait $APP
}

# --- a detailed map: presses sent faster than it is drawn ---
python3 "$HERE/../../bench/make_bench_map.py" noisy "$WORK/detailed" 20000
checks_on_map "$WORK/detailed" held_key_checks

# --- the sample map with a region of 20 000 000 vertices ---
make_far_vertices_map "$WORK/far"
checks_on_map "$WORK/far" far_vertices_checks

# --- a missing region file: the report comes before the main window ---
make_fixture "$WORK/missing"
rm "$WORK/missing/raion7.krd"
cd "$WORK/missing" || exit 1
"$PROGRAM" 2>"$WORK/missing.err" &
APP=$!
BOX=$(wait_for_window mordovia-map)
check "error report appears, captioned with the program's title" test -n "$BOX"
check "main window is not shown yet" test -z "$(xdotool search --onlyvisible --name '^Form1$')"
check "diagnostic names the file" grep -q "^mordovia-map: raion7.krd: File not found.$" "$WORK/missing.err"
activate "$BOX"; xdotool key Return
WIN=$(wait_for_window Form1)
check "main window follows the report" test -n "$WIN"
wmctrl -i -c "$WIN"
timeout "$E2E_WAIT" tail --pid=$APP -f /dev/null
wait $APP; code=$?
check "closing before the click exits with 0" equals "$code" 0

# --- the title follows the program file's name; Qt options are not taken ---
# (still in the directory without raion7.krd, so the report shows)
ln -s "$PROGRAM" "$WORK/Other.Name"
"$WORK/Other.Name" -platform offscreen 2>/dev/null &
APP=$!
BOX=$(wait_for_window Other)
check "a program file named Other.Name reports under the title Other, on the X display" test -n "$BOX"
activate "$BOX"; xdotool key Return
WIN=$(wait_for_window Form1)
check "its main window is still titled Form1" test -n "$WIN"
wmctrl -i -c "$WIN"
timeout "$E2E_WAIT" tail --pid=$APP -f /dev/null
wait $APP

# --- a program file whose name starts with ".": its title is empty ---
ln -s "$PROGRAM" "$WORK/.mordovia"
"$WORK/.mordovia" 2>"$WORK/hidden.err" &
APP=$!
BOX=$(wait_for_window_of "$APP")
empty_title() {
    [ "$(xprop -id "$BOX" _NET_WM_NAME WM_NAME 2>&1 | tr '\n' ' ')" = '_NET_WM_NAME(UTF8_STRING) =  WM_NAME(STRING) =  ' ]
}
check "the report of a program named .mordovia has an empty caption" until_true empty_title
check "its diagnostic still names the program" grep -q "^\.mordovia: raion7.krd: File not found.$" "$WORK/hidden.err"
activate "$BOX"; xdotool key Return
WIN=$(wait_for_window Form1)
wmctrl -i -c "$WIN"
timeout "$E2E_WAIT" tail --pid=$APP -f /dev/null
wait $APP

finish_checks
