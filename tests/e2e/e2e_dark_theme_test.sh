#!/usr/bin/env bash
# End to end on X11 under a dark desktop theme (Adwaita-Dark hands Qt its
# dark palette): the map takes the classic light colours, and its captions
# read at 4.5 : 1 or better, as WCAG asks of text, both over a white
# polygon and over the background, measured on a screenshot.
#   e2e_dark_theme_test.sh PROGRAM
source "$(dirname "$(realpath "$0")")/e2e_start.sh" "$1"
trap 'stop_x_session; rm -rf "$WORK"' EXIT
start_x_session || { echo "FAILED: no X session"; exit 1; }


make_fixture "$WORK/map"
cd "$WORK/map" || exit 1
QT_STYLE_OVERRIDE=Adwaita-Dark "$PROGRAM" 2>"$WORK/map.err" &
APP=$!
WIN=$(wait_for_window Form1)
ready_painted() { painted "$1" $((CX + 480)) $((CY + 750)); }
check "the window shows, painted" screenshot_settled_until "$WORK/ready.png" "$WIN" ready_painted "$WORK/ready.png"
# The theme is dark: the button, the desktop's own control, follows it.
dark() { local face; face=$(pixel "$WORK/ready.png" $((CX + 165)) $((CY + 684))); ((16#$face < 16#808080)); }
check "the button's face is dark" dark
xdotool mousemove $((CX + 480)) $((CY + 684)) click 1
check "the click draws the map" screenshot_until "$WORK/drawn.png" pixel_is "$WORK/drawn.png" $((CX + 250)) $((CY + 680)) FF0000
check "the map's background is the classic light one" equals "$(pixel "$WORK/drawn.png" $((CX + 40)) $((CY + 120)))" F0F0F0
# Region 1's caption, right of its marker, over its white polygon; region
# 2's over the background.
over_polygon=$(contrast "$WORK/drawn.png" "47x13+$((CX + 253))+$((CY + 667))" FFFFFF)
check "a caption over a white polygon reads at $over_polygon : 1" holds "$over_polygon >= 4.5"
over_background=$(contrast "$WORK/drawn.png" "16x13+$((CX + 133))+$((CY + 37))" F0F0F0)
check "a caption over the background reads at $over_background : 1" holds "$over_background >= 4.5"
wmctrl -i -c "$WIN"
timeout "$E2E_WAIT" tail --pid="$APP" -f /dev/null
wait "$APP"
check "it closes with 0" equals "$?" 0
finish_checks
