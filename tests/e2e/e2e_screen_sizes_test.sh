#!/usr/bin/env bash
# End to end on screens from short to large: the focused button is whole in
# view after start, at the least scroll that shows it (flush with the
# bottom-right of the visible part where the screen is short, at its stored
# place where there is room), and a click on it draws the map. The Windows
# program (.exe) runs under Wine.
#   e2e_screen_sizes_test.sh PROGRAM
source "$(dirname "$(realpath "$0")")/e2e_start.sh" "$1"

LAUNCH=()
WINE=
if [[ "$PROGRAM" == *.exe ]]; then
    # A prefix of its own: each screen needs the Wine server started anew.
    source "$HERE/../wine/wine_session.sh"
    LAUNCH=(wine)
    WINE=1
    start_wine "$WORK/prefix"
fi
trap 'stop_x_session; [ -n "$WINE" ] && stop_wine; rm -rf "$WORK"' EXIT

# The stored layout puts the button at (160, 672), 657 x 25, in the content.
BUTTON_WIDTH=657
BUTTON_HEIGHT=25
SCROLL_BAR_AT_MOST=20

# caption_box FILE X Y W H: the box of the button's teal caption within
# that part of the screen, as "WIDTH HEIGHT LEFT TOP".
caption_box() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -fill black -fuzz 8% +opaque "#008080" -fill white -opaque "#008080" \
        -trim -format '%w %h %X %Y' info: | tr -d +
}

# start_on SIZE: the program on a screen of that size, its window active;
# sets WIN, CX, CY, CW, CH and BOX (the caption's box, client-relative).
start_on() {
    XVFB_SCREEN="$1x24" start_x_session || { echo "FAILED: no X session on a $1 screen"; exit 1; }
    [ -z "$WINE" ] || restart_wine_server
    "${LAUNCH[@]}" "$PROGRAM" >/dev/null 2>&1 &
    APP=$!
    WIN=$(wait_for_window Form1)
    activate "$WIN"
    screenshot_settled_until "$WORK/start.png" "$WIN" caption_shown
    read -r BW BH BX BY < <(caption_box "$WORK/start.png" "$CX" "$CY" "$CW" "$CH")
}
caption_shown() {
    local w
    read -r CW CH < <(client_size "$WIN")
    read -r w _ < <(caption_box "$WORK/start.png" "$CX" "$CY" "$CW" "$CH")
    [ "${w:-0}" -gt 10 ] 2>/dev/null
}
stop_program() {
    wmctrl -i -c "$WIN"
    timeout "$E2E_WAIT" tail --pid="$APP" -f /dev/null
    wait "$APP" 2>/dev/null
    stop_x_session
}

make_fixture "$WORK/map"
cd "$WORK/map" || exit 1

# Where the caption stands in the button, from a screen with room for it.
start_on 1280x1024
REF_W=$BW REF_H=$BH DX=$((BX - 160)) DY=$((BY - 672))
check "on a large screen the button stands at its stored place" holds "$BW > 100 && $BH > 5"
stop_program

for size in 800x460 800x600 1024x768 1920x1080; do
    start_on "$size"
    left=$((BX - DX)) top=$((BY - DY))
    right=$((left + BUTTON_WIDTH)) bottom=$((top + BUTTON_HEIGHT))
    check "$size: the caption is whole" equals "$BW $BH" "$REF_W $REF_H"
    check "$size: the button is whole in the client area" holds "$left >= 0 && $top >= 0 && $right <= $CW && $bottom <= $CH"
    if [ "$CW" -ge 817 ] && [ "$CH" -ge 697 ]; then
        check "$size: with room for it, the button stands at its stored place" equals "$left $top" "160 672"
    else
        check "$size: its right and bottom edges meet the visible part's, at most a scroll bar from the window's" \
            holds "$CW - $right <= $SCROLL_BAR_AT_MOST && $CH - $bottom <= $SCROLL_BAR_AT_MOST"
    fi
    xdotool mousemove $((CX + BX + BW / 2)) $((CY + BY + BH / 2)) click 1
    check "$size: a click on it draws the map" \
        screenshot_until "$WORK/drawn.png" pixel_is "$WORK/drawn.png" $((CX + 130)) $((CY + 50)) FF0000 # region 2's marker
    stop_program
done

finish_checks
