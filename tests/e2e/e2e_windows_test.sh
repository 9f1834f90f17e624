#!/usr/bin/env bash
# End to end for the Windows program: the .exe under Wine, in a directory of
# region files, on a real X server with a window manager, driven by real X
# input, in a Wine prefix of its own.
# A reader of the tests' own, from a process of its own, reads through MSAA
# what a screen reader is given of the window.
#   e2e_windows_test.sh PROGRAM.exe MSAA_READER.exe
source "$(dirname "$(realpath "$0")")/e2e_start.sh" "$1"
READER=$2
source "$HERE/held_keys.sh"
source "$HERE/../wine/wine_session.sh"

# A prefix of its own: in a session's, shared with the tests that run
# beside this one, the restore after a minimize was seen to be lost.
start_wine "$WORK/prefix"
trap 'stop_x_session; stop_wine; rm -rf "$WORK"' EXIT
start_x_session || { echo "FAILED: no X session"; exit 1; }

# The Russian locale gives Wine the code page 1251, the one region files
# use; LAUNCH_LOCALE names another.
launch() { # launch PROGRAM: in the current directory, in the background
    LC_ALL=${LAUNCH_LOCALE:-ru_RU.UTF-8} timeout 120 wine "$1" 2>"$WORK/launch.err" &
    APP=$!
}
red_at() { [ "$(pixel "$1" $(($2 + CX)) $(($3 + CY)))" = FF0000 ]; }
not_red_at() { ! red_at "$@"; }
# The button's caption, in the client area, where nothing else is teal.
button_ink() { teal_ink_box "$1" "10000x10000+$CX+$CY"; }
# Painted: the background where the button is not, and the button's caption.
ready_painted() { painted "$1" $((CX + 480)) $((CY + 750)) && [ "$(button_ink "$1" | cut -d' ' -f1)" -gt 0 ]; }
close_and_expect_zero() { # close_and_expect_zero WINDOW DESCRIPTION
    wmctrl -i -c "$1"
    timeout "$E2E_WAIT" tail --pid="$APP" -f /dev/null
    wait "$APP"
    check "$2" equals "$?" 0
}
# reads FACT...: the screen reader's view of Form1, read once, has each of those lines.
reads() {
    local view fact
    view=$(LC_ALL=ru_RU.UTF-8 timeout 60 wine "$READER" Form1 2>/dev/null | tr -d '\r')
    for fact in "$@"; do grep -qxF "$fact" <<<"$view" || return 1; done
}
captions=$(printf '%s\n' "child 1 First" && for k in $(seq 2 23); do echo "child $k C$k"; done)
reads_captions() {
    [ "$(LC_ALL=ru_RU.UTF-8 timeout 60 wine "$READER" Form1 2>/dev/null | tr -d '\r' | grep '^child ')" = "$captions" ]
}
start_map() { # start_map: the program on the fixture, its window active
    launch "$PROGRAM"
    WIN=$(wait_for_window Form1)
    activate "$WIN"
    screenshot_settled_until "$WORK/ready.png" "$WIN" ready_painted "$WORK/ready.png"
}

make_fixture "$WORK/map"
cd "$WORK/map" || exit 1

# --- the map: start, keys before the click, click, pan, close ---
start_map
read -r -a BUTTON_INK_AT_96 <<<"$(button_ink "$WORK/ready.png")"
check "main window titled Form1 appears" test -n "$WIN"
check "window is maximized" bash -c "xprop -id $WIN _NET_WM_STATE | grep -q MAXIMIZED_VERT"
check "window shows the program's 32 x 32 icon" bash -c "xprop -id $WIN _NET_WM_ICON | grep -q 'Icon (32 x 32)'"
check "a screen reader is given the map, named and described" \
    reads "name Карта Мордовии" "description Клавиши a, d, w и s сдвигают карту."
# ROLE_SYSTEM_CLIENT is 10.
check "as the client area, with no captions and no focus before the click" reads "role 10" "children 0" "focus none"
xdotool mousemove $((CX + 40)) $((CY + 40)) click 1 # the empty client area keeps no focus
xdotool key a d w s
check "no map before the click" not_red_at "$WORK/ready.png" 250 680
xdotool mousemove $((CX + 480)) $((CY + 684)) click 1
# Keys before the click reach no handler: the map comes at its first place.
check "keys before the click move nothing: the click draws the map at its place" \
    screenshot_until "$WORK/drawn.png" red_at "$WORK/drawn.png" 250 680
# Region 1's marker (250, 680) on a 96-dpi screen: the disc covers x - 7 .. x + 5.
row=$((CY + 679))
check "click draws the disc's outline exactly at x - 7 and x + 5" \
    equals "$(for dx in -8 -7 -1 5 6; do pixel "$WORK/drawn.png" $((CX + 250 + dx)) $row; done | tr '\n' ' ')" \
    "FFFFFF 000000 FF0000 000000 FFFFFF "
check "polygon is white" equals "$(pixel "$WORK/drawn.png" $((CX + 210)) $((CY + 670)))" FFFFFF
check "button is gone" equals "$(pixel "$WORK/drawn.png" $((CX + 480)) $((CY + 694)))" \
    "$(pixel "$WORK/ready.png" $((CX + 480)) $((CY + 750)))"
pan_check() { # pan_check KEY X Y DESCRIPTION
    xdotool key "$1"
    check "$4" screenshot_until "$WORK/pan.png" red_at "$WORK/pan.png" "$2" "$3"
}
check "after the click the map has the focus" until_true reads "focus 0"
check "and its 23 captions, in table order" until_true reads_captions
pan_check a 240 680 "a moves the map 10 pixels left"
check "a pan keeps them" reads_captions
check "the old marker place is cleared" not_red_at "$WORK/pan.png" 254 680
pan_check d 250 680 "d moves it back right"
pan_check w 250 670 "w moves it 10 pixels up"
pan_check s 250 680 "s moves it back down"
# Keys are handled in order: once the d after them has moved the map, the
# others have been handled; the picture is then the one d alone gives.
pan_check d 260 680 "d moves it right"
cp "$WORK/pan.png" "$WORK/d-alone.png"
pan_check a 250 680 "a moves it back left"
xdotool key shift+a ctrl+a Left q Escape d
screenshot_until "$WORK/other.png" red_at "$WORK/other.png" 260 680
check "A, Ctrl+A, Left, q and Escape do nothing" cmp -s <(convert "$WORK/d-alone.png" rgb:-) <(convert "$WORK/other.png" rgb:-)
# The task bar lists the application, titled by the title rule, not Form1.
ENTRY=$(until_output xdotool search --onlyvisible --name '^mordovia-map$')
check "the task-bar entry is the application's, titled mordovia-map" test -n "$ENTRY"
check "Form1 itself stays off the task bar" until_true has_state "$WIN" SKIP_TASKBAR
minimize "$WIN"
restore_through "$ENTRY" "$WIN" # through its task-bar entry, as a user would
check "map survives minimize and restore" screenshot_until "$WORK/restored.png" red_at "$WORK/restored.png" 260 680
check "restored, the window is maximized again" until_true has_state "$WIN" MAXIMIZED_VERT
close_and_expect_zero "$WIN" "closing through the window manager exits with 0"

# --- Space and Enter click the focused button ---
for key in space Return; do
    start_map
    xdotool key "$key"
    check "$key draws the map" screenshot_until "$WORK/$key.png" red_at "$WORK/$key.png" 250 680
    close_and_expect_zero "$WIN" "closing after $key exits with 0"
done

# --- a detailed map: presses sent faster than it is drawn ---
python3 "$HERE/../../bench/make_bench_map.py" noisy "$WORK/detailed" 20000
cd "$WORK/detailed" || exit 1
start_map
held_key_checks
close_and_expect_zero "$WIN" "closing the detailed map exits with 0"

# --- the sample map with a region of 20 000 000 vertices ---
make_far_vertices_map "$WORK/far"
cd "$WORK/far" || exit 1
start_map
far_vertices_checks
close_and_expect_zero "$WIN" "closing the map of 20 000 000 vertices exits with 0"
cd "$WORK/map" || exit 1

# --- a missing region file: the report comes before the main window ---
make_fixture "$WORK/missing"
rm "$WORK/missing/raion7.krd"
cd "$WORK/missing" || exit 1
launch "$PROGRAM"
BOX=$(wait_for_window mordovia-map)
check "error report appears, captioned with the program's title" test -n "$BOX"
check "main window is not shown yet" test -z "$(xdotool search --onlyvisible --name '^Form1$')"
# A Windows program ends its lines with CR LF; written before the box shows.
check "diagnostic names the file" until_true grep -q $'^mordovia-map: raion7.krd: File not found.\r$' "$WORK/launch.err"
activate "$BOX"
xdotool key Return
WIN=$(wait_for_window Form1)
check "main window follows the report" test -n "$WIN"
close_and_expect_zero "$WIN" "closing before the click exits with 0"

# --- the title follows the program file's name ---
cp "$PROGRAM" "$WORK/Other.Name.exe"
launch "$WORK/Other.Name.exe"
BOX=$(wait_for_window Other)
check "a program file named Other.Name.exe reports under the title Other" test -n "$BOX"
activate "$BOX"
xdotool key Return
WIN=$(wait_for_window Form1)
close_and_expect_zero "$WIN" "and closes with 0"

# --- a screen of 120 dpi: window, button and fonts scale, the map does not ---
cd "$WORK/map" || exit 1
set_dpi() { timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1; }
# button_ink_scaled DPI FILE: the button's caption, in the picture, is its
# ink at 96 dpi scaled, within a pixel and a half (the edge of an
# antialiased glyph counts or not as the screenshot's colours fall).
button_ink_scaled() {
    local ink
    read -r -a ink <<<"$(button_ink "$2")"
    holds "${ink[0]} - ${BUTTON_INK_AT_96[0]} * $1 / 96 <= 1.5 && ${BUTTON_INK_AT_96[0]} * $1 / 96 - ${ink[0]} <= 1.5" &&
        holds "${ink[1]} - ${BUTTON_INK_AT_96[1]} * $1 / 96 <= 1.5 && ${BUTTON_INK_AT_96[1]} * $1 / 96 - ${ink[1]} <= 1.5"
}
set_dpi 120
start_map
check "at 120 dpi the button's caption is its 96-dpi ink, scaled" button_ink_scaled 120 "$WORK/ready.png"
xdotool key space
# The scaled window font gives h = 16: the disc covers x - 9 .. x + 7, its
# outline still one pixel, at the same device pixels as at 96 dpi. The
# client origin is read again with each picture: on a loaded machine one
# picture showed the disc off the place the origin read first gave it.
disc_at_120_dpi() {
    [ "$(for dx in -10 -9 -8 7 8; do pixel "$1" $((CX + 250 + dx)) $((CY + 679)); done | tr '\n' ' ')" = \
        "FFFFFF 000000 FF0000 000000 FFFFFF " ]
}
check "at 120 dpi the disc grows with the font to x - 9 .. x + 7" \
    screenshot_settled_until "$WORK/dpi120.png" "$WIN" disc_at_120_dpi "$WORK/dpi120.png"
close_and_expect_zero "$WIN" "closing at 120 dpi exits with 0"
set_dpi 144
start_map
check "at 144 dpi the button's caption is its 96-dpi ink, scaled" button_ink_scaled 144 "$WORK/ready.png"
close_and_expect_zero "$WIN" "closing at 144 dpi exits with 0"
set_dpi 96

# --- an English system: the button and the captions read as on a Russian one ---
# "MS Sans Serif" there has no Cyrillic, and wrote each letter as a box a
# few pixels wide. Region 1 is wide enough for its caption to stand on white.
make_fixture "$WORK/cyrillic"
printf 'Ардатовский\r\nАрдатовский\r\n500 930\r\n4\r\n0 0\r\n0 0\r\n0\r\n450 900\r\n650 900\r\n650 960\r\n450 960\r\n' \
    >"$WORK/cyrillic/raion1.krd"
cd "$WORK/cyrillic" || exit 1
declare -A button_ink_in caption_ink_in
for LAUNCH_LOCALE in ru_RU.UTF-8 en_US.UTF-8; do
    start_map
    button_ink_in[$LAUNCH_LOCALE]=$(button_ink "$WORK/ready.png")
    xdotool key space
    screenshot_until "$WORK/cyrillic.png" red_at "$WORK/cyrillic.png" 250 680
    # The caption's cell: 13 rows from (263, 667), right of the disc.
    caption_ink_in[$LAUNCH_LOCALE]=$(dark_ink_box "$WORK/cyrillic.png" "120x13+$((CX + 263))+$((CY + 667))")
    close_and_expect_zero "$WIN" "closing in $LAUNCH_LOCALE exits with 0"
done
unset LAUNCH_LOCALE
as_wide_as_in_russian() { # as_wide_as_in_russian INK...: "W H X Y" under English, then under Russian
    local english russian
    read -r -a english <<<"$1"
    read -r -a russian <<<"$2"
    holds "${english[0]} >= 0.8 * ${russian[0]} && ${english[0]} <= 1.25 * ${russian[0]} && ${english[1]} >= 0.6 * ${russian[1]}"
}
check "in English the button's caption reads, as wide as in Russian" \
    as_wide_as_in_russian "${button_ink_in[en_US.UTF-8]}" "${button_ink_in[ru_RU.UTF-8]}"
check "in English the map's caption reads, as wide as in Russian" \
    as_wide_as_in_russian "${caption_ink_in[en_US.UTF-8]}" "${caption_ink_in[ru_RU.UTF-8]}"

# --- a high-contrast scheme, white text on black: the map takes the classic
# light colours, and its captions read at 4.5 : 1 or better, over a white
# polygon and over the background ---
wine reg add 'HKCU\Control Panel\Colors' /v ButtonFace /d '0 0 0' /f >/dev/null 2>&1
wine reg add 'HKCU\Control Panel\Colors' /v WindowText /d '255 255 255' /f >/dev/null 2>&1
cd "$WORK/map" || exit 1
start_map
check "the scheme holds: the button's face is black" equals "$(pixel "$WORK/ready.png" $((CX + 165)) $((CY + 684)))" 000000
xdotool key space
check "under high contrast the click draws the map" screenshot_until "$WORK/contrast.png" red_at "$WORK/contrast.png" 250 680
check "the map's background is the classic light one" equals "$(pixel "$WORK/contrast.png" $((CX + 40)) $((CY + 120)))" F0F0F0
over_polygon=$(contrast "$WORK/contrast.png" "47x13+$((CX + 253))+$((CY + 667))" FFFFFF)
check "a caption over a white polygon reads at $over_polygon : 1" holds "$over_polygon >= 4.5"
over_background=$(contrast "$WORK/contrast.png" "16x13+$((CX + 133))+$((CY + 37))" F0F0F0)
check "a caption over the background reads at $over_background : 1" holds "$over_background >= 4.5"
close_and_expect_zero "$WIN" "closing under high contrast exits with 0"

finish_checks
