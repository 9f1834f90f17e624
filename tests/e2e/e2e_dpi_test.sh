#!/usr/bin/env bash
# End to end on denser screens: the desktop set to 120 and 192 dpi, as 125 %
# and 200 % scaling set it. The window and the button scale; the map stays
# in device pixels.
#   e2e_dpi_test.sh PROGRAM
source "$(dirname "$(realpath "$0")")/e2e_start.sh" "$1"

trap 'stop_x_session; rm -rf "$WORK"' EXIT

# The bounding box of the teal pixels, as "LEFT TOP RIGHT BOTTOM".
teal_box() {
    convert "$1" -fill black +opaque '#008080' -format '%@' info: | tr 'x+' '  ' |
        awk '{print $3, $4, $3 + $1 - 1, $4 + $2 - 1}'
}
# teal_shown FILE: the button's caption is on the screen.
teal_shown() {
    local left right
    read -r left _ right _ < <(teal_box "$1")
    [ $((right - left)) -gt 10 ] 2>/dev/null
}

make_fixture "$WORK/map"
cd "$WORK/map" || exit 1
for dpi in 120 192; do
    start_x_session || { echo "FAILED: no X session"; exit 1; }
    echo "Xft.dpi: $dpi" | xrdb -merge
    "$PROGRAM" 2>/dev/null &
    APP=$!
    WIN=$(wait_for_window Form1)
    screenshot_settled_until "$WORK/ready$dpi.png" "$WIN" teal_shown "$WORK/ready$dpi.png"
    read -r TL TT TR TB < <(teal_box "$WORK/ready$dpi.png")
    # The button's stored bounds scaled: 657 x 25 at 96 dpi.
    check "$dpi dpi: the button's teal text lies inside its scaled height" holds "$TB - $TT < 25 * $dpi / 96"
    if [ "$dpi" = 120 ]; then # the stored layout fits the client area: no scrolling
        check "120 dpi: the text lies inside the scaled bounds" \
            holds "$TL >= $CX + 200 && $TR <= $CX + 1021 && $TT >= $CY + 840 && $TB <= $CY + 871"
    fi
    xdotool key --window "$WIN" space
    check "$dpi dpi: the marker stands at the map point's device pixel" \
        screenshot_until "$WORK/drawn$dpi.png" pixel_is "$WORK/drawn$dpi.png" $((CX + 249)) $((CY + 679)) FF0000
    # Across the disc's middle row: its outline's columns are 250 - r - 1 and 250 + r - 1.
    read -r left right < <(disc_columns "$WORK/drawn$dpi.png" $((CX + 200)) $((CY + 679)))
    check "$dpi dpi: the disc is wider than at 96 dpi, 2r + 1 pixels about x - 1" \
        holds "$right - $left + 1 > 13 && ($right - $left) % 2 == 0 && ($left + $right) / 2 + 200 == 249"
    check "$dpi dpi: the outline is one device pixel" \
        equals "$(row_colours "$WORK/drawn$dpi.png" $((CX + 199)) $((CY + 670)) 3 | tr '\n' ' ')" \
        "$(pixel "$WORK/ready$dpi.png" $((CX + 20)) $((CY + 20))) 000000 FFFFFF "
    xdotool key --window "$WIN" a
    check "$dpi dpi: a moves the map 10 device pixels" \
        screenshot_until "$WORK/panned$dpi.png" pixel_is "$WORK/panned$dpi.png" $((CX + 239)) $((CY + 679)) FF0000
    wmctrl -i -c "$WIN"
    timeout "$E2E_WAIT" tail --pid=$APP -f /dev/null
    wait $APP
    stop_x_session
done

finish_checks
