# shellcheck shell=bash
# Sourced by the X11 and Windows end-to-end tests: 20 presses of d sent at
# once on a detailed map (bench/make_bench_map.py). Region 1's marker
# (450, 550) shows at client (200, 300) after the click.

# Twenty presses of d, one argument each.
mapfile -t TWENTY_DS < <(yes d | head -n 20)

# exact_disc_at FILE X Y: the 13-pixel disc of a marker at client (X, Y)
# stands exactly there: its outline at X - 7 and X + 5, white beside it.
exact_disc_at() {
    local row
    row=$(row_colours "$1" $((CX + $2 - 8)) $((CY + $3 - 1)) 15 | sed -n '1p;2p;8p;14p;15p' | tr '\n' ' ')
    [ "$row" = "FFFFFF 000000 FF0000 000000 FFFFFF " ]
}

# held_key_checks: with the program's window WIN on the detailed map, active
# and painted (CX, CY its client origin), the button focused. The frames in
# between are the program's to skip; where the map ends up is not.
held_key_checks() {
    xdotool key space
    check "detailed map: space draws it" \
        screenshot_until "$WORK/held.png" exact_disc_at "$WORK/held.png" 200 300
    xdotool key --delay 0 "${TWENTY_DS[@]}"
    check "detailed map: 20 presses of d sent at once move it exactly 200 pixels right" \
        screenshot_until "$WORK/held.png" exact_disc_at "$WORK/held.png" 400 300
    xdotool key a
    check "and no further: an a after them leaves it 190 pixels right" \
        screenshot_until "$WORK/held.png" exact_disc_at "$WORK/held.png" 390 300
}

# make_far_vertices_map DIR: the sample map whose last region says it has
# 20 000 000 vertices; all but the few its file gives read as (0, 0).
make_far_vertices_map() {
    mkdir -p "$1"
    cp "$(dirname "${BASH_SOURCE[0]}")"/../../data/mordovia/raion*.krd "$1"/
    sed -i '4s/^[0-9]*/20000000/' "$1/raion23.krd"
}

# moved_right FILE BEFORE DX: the client area in FILE is the one in BEFORE
# moved DX pixels right, pixel for pixel, wherever both show it.
moved_right() {
    local width=$((CW - $3))
    convert "$2" -crop "${width}x${CH}+${CX}+${CY}" +repage "$WORK/moved-before.png" &&
        convert "$1" -crop "${width}x${CH}+$((CX + $3))+${CY}" +repage "$WORK/moved-after.png" &&
        [ "$(compare -metric AE "$WORK/moved-before.png" "$WORK/moved-after.png" null: 2>&1)" = 0 ]
}

# far_vertices_checks: with the program's window WIN on that map, active and
# painted, the button focused: a press costs what it costs on the sample
# map, so 20 presses of d sent at once end where they should, and the map
# is drawn as the sample map is.
far_vertices_checks() {
    read -r CW CH < <(client_size "$WIN")
    xdotool key space
    # The last region's marker (900, 639), drawn after its polygon.
    check "20 000 000 vertices: space draws the map" \
        screenshot_until "$WORK/far-drawn.png" pixel_is "$WORK/far-drawn.png" $((CX + 650)) $((CY + 389)) FF0000
    xdotool key --delay 0 "${TWENTY_DS[@]}"
    check "20 000 000 vertices: 20 presses of d sent at once move the map exactly 200 pixels right" \
        screenshot_until "$WORK/far-moved.png" moved_right "$WORK/far-moved.png" "$WORK/far-drawn.png" 200
}
