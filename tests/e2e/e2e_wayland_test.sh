#!/usr/bin/env bash
# End to end on Wayland: the real program in a directory of region files,
# on a headless sway, driven by keys from wtype and clicks of sway's seat
# cursor. The same checks as on X11, where Wayland lets a program see them.
#   e2e_wayland_test.sh PROGRAM
source "$(dirname "$(realpath "$0")")/e2e_start.sh" "$1"
source "$HERE/wayland_session.sh"

trap 'stop_wayland_session; rm -rf "$WORK"' EXIT
start_wayland_session || { echo "FAILED: sway did not start"; exit 1; }

# Pixels are read relative to the client area's origin, in device pixels.
red_at() { [ "$(pixel "$1" $(($2 + DX)) $(($3 + DY)))" = FF0000 ]; }
not_red_at() { ! red_at "$@"; }
colours_at() { # colours_at FILE Y X... : the colours at those columns of one row, X rising
    local file=$1 y=$2 first=$3 last=${*: -1} row x
    shift 2
    mapfile -t row < <(row_colours "$file" $((DX + first)) $((DY + y)) $((last - first + 1)))
    for x in "$@"; do echo "${row[$((x - first))]}"; done | tr '\n' ' '
}
# start_program NAME SCALE: the program (by that file name) on the fixture;
# sets APP, VIEW (its settled Form1 line) and DX, DY, the client origin in
# device pixels.
start_program() {
    "$1" 2>"$WORK/program.err" &
    APP=$!
    VIEW=$(settled_view_of "$APP" Form1)
    read -r X Y _ _ <<<"$(field "$VIEW" 3)"
    DX=$((X * $2)) DY=$((Y * $2))
}
# window_ready FILE SCALE: the program's window, where sway says it is now,
# fills its place and shows its button's teal caption, in a screenshot into
# FILE: it is mapped, placed at its full size and painted. Sets VIEW, X, Y,
# DX and DY again. sway's own background is grey (3F3F3F), so a pixel that
# is merely not black says nothing of the window. The caption alone is not
# enough: the program's first picture has its stored size, and sway shows
# it, caption and all, in the middle of the tile until the tile's size
# reaches the program; a click at the button's place in the tile misses it.
window_ready() {
    local width height area
    VIEW=$(first_line read_view_of "$APP" Form1) || return 1
    read -r X Y width height <<<"$(field "$VIEW" 3)"
    DX=$((X * $2)) DY=$((Y * $2))
    area="$((width * $2))x$((height * $2))+$DX+$DY"
    screenshot "$1" || return 1
    [ "$(pixels_of "$1" "$area" "#3F3F3F")" -eq 0 ] && [ "$(pixels_of "$1" "$area" "#008080")" -gt 10 ]
}
# pixels_of FILE AREA COLOUR: how many pixels of that area (WxH+X+Y) have that colour.
pixels_of() {
    convert "$1" -crop "$2" +repage -precision 15 -fill black +opaque "$3" -fill white -opaque "$3" \
        -format '%[fx:round(mean * w * h)]' info:
}
# describe_picture FILE: where in the client area the screenshot shows
# anything but sway's grey, for a failure's output.
# The grey is made black and framed in black, so that the box is that of
# the rest; the frame adds one to each offset.
describe_picture() {
    local box width height x y
    box=$(convert "$1" -crop "${CW}x${CH}+$DX+$DY" +repage -fill white +opaque "#3F3F3F" -fill black \
        -opaque "#3F3F3F" -bordercolor black -border 1 -format "%@" info:)
    IFS='x+' read -r width height x y <<<"$box"
    echo "  in $(basename "$1"), all but sway's grey lies in ${width}x${height} at $((x - 1)),$((y - 1)) of the ${CW}x${CH} client area"
}
# A program that does not end within the deadline fails the check; it does
# not hang the test.
close_program() { # close_program DESCRIPTION
    swaymsg -q "[pid=$APP] kill"
    timeout "$E2E_WAIT" tail --pid="$APP" -f /dev/null || kill -9 "$APP"
    wait "$APP"
    check "$1" equals "$?" 0
}

make_fixture "$WORK/map"
cd "$WORK/map" || exit 1

# --- the map at scale 1: start, keys before the click, click, pan, close ---
start_program "$PROGRAM" 1
check "the window Form1 appears" test -n "$VIEW"
check "and has the focus" equals "$(field "$VIEW" 2)" true
check "it names the desktop entry" equals "$(field "$VIEW" 5)" mordovia-map
read -r _ _ CW CH <<<"$(field "$VIEW" 3)"
check "it shows its button" until_true window_ready "$WORK/ready.png" 1 ||
    { describe_views; describe_picture "$WORK/ready.png"; }
wtype adws # one string: wtype puts a space between its arguments
check "no map before the click" not_red_at "$WORK/ready.png" 250 680
click $((X + 480)) $((Y + 684))
check "keys before the click move nothing: the click draws the map at its place" \
    screenshot_until "$WORK/drawn.png" red_at "$WORK/drawn.png" 250 680
red_at "$WORK/drawn.png" 250 680 || { echo "  the window was at $X,$Y when clicked"; describe_views; describe_picture "$WORK/drawn.png"; }
# Region 1's marker (250, 680) at 96 dpi: the disc covers x - 7 .. x + 5.
check "the disc's outline stands exactly at x - 7 and x + 5" \
    equals "$(colours_at "$WORK/drawn.png" 679 242 243 249 255 256)" "FFFFFF 000000 FF0000 000000 FFFFFF "
check "the polygon is white" equals "$(pixel "$WORK/drawn.png" $((DX + 210)) $((DY + 670)))" FFFFFF
check "the button is gone" equals "$(pixel "$WORK/drawn.png" $((DX + 480)) $((DY + 694)))" \
    "$(pixel "$WORK/ready.png" $((DX + 480)) $((DY + 750)))"
pan_check() { # pan_check KEY X Y DESCRIPTION
    wtype "$1"
    check "$4" screenshot_until "$WORK/panned.png" red_at "$WORK/panned.png" "$2" "$3"
}
pan_check a 240 680 "a moves the map 10 pixels left"
check "the old marker place is cleared" not_red_at "$WORK/panned.png" 250 680
pan_check d 250 680 "d moves it back right"
pan_check w 250 670 "w moves it 10 pixels up"
pan_check s 250 680 "s moves it back down"
# Keys are handled in order: once the d after them has moved the map, the
# others have been handled, and moved nothing.
wtype Aф
wtype -k Left
wtype -k Escape
pan_check d 260 680 "A, the Cyrillic ef, Left and Escape do nothing"
cp "$WORK/panned.png" "$WORK/before-float.png"
swaymsg -q "[pid=$APP] floating enable"
FLOATING=$(settled_view_of "$APP" Form1)
check "floating, the client area has the stored size" equals "$(field "$FLOATING" 3 | cut -d' ' -f3,4)" "512 491"
close_program "closing exits with 0"
check "nothing on standard error" equals "$(cat "$WORK/program.err")" ""

# --- Space and Return on the button draw the map too ---
for key in space Return; do
    start_program "$PROGRAM" 1
    until_true window_ready "$WORK/ready.png" 1
    wtype -k "$key"
    check "$key draws the map" screenshot_until "$WORK/key.png" red_at "$WORK/key.png" 250 680
    check "$key: the disc stands at x - 7 .. x + 5" \
        equals "$(colours_at "$WORK/key.png" 679 242 243 249 255 256)" "FFFFFF 000000 FF0000 000000 FFFFFF "
    close_program "closing after $key exits with 0"
done

# --- a missing region file: the report comes before the main window ---
make_fixture "$WORK/missing"
rm "$WORK/missing/raion7.krd"
cd "$WORK/missing" || exit 1
"$PROGRAM" 2>"$WORK/missing.err" &
APP=$!
BOX=$(settled_view_of "$APP" mordovia-map)
check "the report appears, titled by the title rule" test -n "$BOX"
check "and has the focus" equals "$(field "$BOX" 2)" true
check "the main window is not shown yet" test -z "$(read_view_of "$APP" Form1)"
check "the report says File not found." until_true grep -q "^mordovia-map: raion7.krd: File not found.$" "$WORK/missing.err"
wtype -k Return
check "Return dismisses it, and Form1 follows" test -n "$(settled_view_of "$APP" Form1)"
close_program "closing before the click exits with 0"

# --- a program file named ".hidden": the report's title is empty ---
ln -s "$PROGRAM" "$WORK/.hidden"
"$WORK/.hidden" 2>"$WORK/hidden.err" &
APP=$!
focused_view() { views "$APP" | awk -F'\t' '$2 == "true"'; }
BOX=$(until_output focused_view)
check "the report of a program named .hidden has an empty title" equals "$(field "$BOX" 1)" ""
check "its diagnostic still names the program" until_true grep -q "^\.hidden: raion7.krd: File not found.$" "$WORK/hidden.err"
wtype -k Return
settled_view_of "$APP" Form1 >/dev/null
close_program "it closes with 0"

# --- scale 2: device pixels, as on a 192-dpi X screen ---
cd "$WORK/map" || exit 1
swaymsg -q output HEADLESS-1 scale 2
start_program "$PROGRAM" 2
check "scale 2: it shows its button" until_true window_ready "$WORK/ready2.png" 2
wtype -k space
check "scale 2: the marker stands at the map point's device pixel" \
    screenshot_until "$WORK/drawn2.png" red_at "$WORK/drawn2.png" 249 679
# Across the disc's middle row: the outline's columns are 250 - r - 1 and 250 + r - 1.
read -r left right < <(disc_columns "$WORK/drawn2.png" $((DX + 200)) $((DY + 679)))
check "scale 2: the disc is wider than at scale 1, 2r + 1 pixels about x - 1" \
    holds "$right - $left + 1 > 13 && ($right - $left) % 2 == 0 && ($left + $right) / 2 + 200 == 249"
check "scale 2: the outline is one device pixel" \
    equals "$(colours_at "$WORK/drawn2.png" 670 199 200 201)" "$(pixel "$WORK/ready2.png" $((DX + 20)) $((DY + 20))) 000000 FFFFFF "
wtype a
check "scale 2: a moves the map 10 device pixels" \
    screenshot_until "$WORK/panned2.png" red_at "$WORK/panned2.png" 239 679
close_program "scale 2: closing exits with 0"

finish_checks
