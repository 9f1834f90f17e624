# Sourced by the X11 and Windows end-to-end tests: 20 presses of d sent at
# once on a detailed map (bench/make_bench_map.py). Region 1's marker
# (450, 550) shows at client (200, 300) after the click.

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
    xdotool key --delay 0 $(printf 'd %.0s' $(seq 20))
    check "detailed map: 20 presses of d sent at once move it exactly 200 pixels right" \
        screenshot_until "$WORK/held.png" exact_disc_at "$WORK/held.png" 400 300
    xdotool key a
    check "and no further: an a after them leaves it 190 pixels right" \
        screenshot_until "$WORK/held.png" exact_disc_at "$WORK/held.png" 390 300
}
