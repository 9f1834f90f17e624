# shellcheck shell=bash
# Sourced by the end-to-end scripts: a private X server with a window
# manager, and small helpers to read the screen.

# start_x_session: Xvfb and openbox, once the display answers; a window
# manager that ended at start (the display not yet taking clients on a
# loaded machine) is started again, until E2E_WAIT. Fails, saying which
# part did not start, when one never does.
start_x_session() {
    local fd_file
    fd_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
    XVFB_PID=$!
    until_true test -s "$fd_file" || { echo "Xvfb did not start" >&2; rm -f "$fd_file"; return 1; }
    DISPLAY=":$(head -n1 "$fd_file")"
    export DISPLAY
    rm -f "$fd_file"
    until_true display_answers || { echo "Xvfb on $DISPLAY does not answer" >&2; return 1; }
    WM_PID=
    until_true window_manager_runs || { echo "the window manager did not start" >&2; return 1; }
}
display_answers() {
    xdpyinfo >/dev/null
}
window_manager_runs() {
    if [ -z "$WM_PID" ] || ! kill -0 "$WM_PID" 2>/dev/null; then
        openbox >/dev/null 2>&1 &
        WM_PID=$!
    fi
    wmctrl -m >/dev/null
}

stop_x_session() {
    kill "$WM_PID" "$XVFB_PID" 2>/dev/null || true
    wait "$WM_PID" "$XVFB_PID" 2>/dev/null || true
}

# How long any wait for the screen may take, in seconds.
E2E_WAIT=${E2E_WAIT:-60}

# until_true COMMAND...: runs it until it succeeds, for at most E2E_WAIT
# seconds. An X error on the way (a window that came or went while a tool
# walked the tree) is a reason to look again, not an answer.
until_true() {
    local deadline=$((SECONDS + E2E_WAIT))
    until "$@" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# first_line COMMAND...: its first line of output, failing when there is none.
first_line() {
    local line
    line=$("$@" 2>/dev/null | head -n1)
    [ -n "$line" ] && echo "$line"
}

# until_output COMMAND...: the first line COMMAND prints, retried as until_true.
until_output() {
    local deadline=$((SECONDS + E2E_WAIT)) line
    until line=$(first_line "$@"); do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
    echo "$line"
}

# wait_for_window NAME: prints the id of the visible window with exactly that title.
wait_for_window() {
    until_output xdotool search --onlyvisible --name "^$1\$"
}

# wait_for_window_of PID: prints the id of a visible window of that process.
wait_for_window_of() {
    until_output xdotool search --onlyvisible --pid "$1"
}

# has_state WINDOW STATE: the window manager reports _NET_WM_STATE_<STATE>.
has_state() {
    xprop -id "$1" _NET_WM_STATE | grep -q "_NET_WM_STATE_$2"
}

# is_unmapped WINDOW: the window is not on the screen (minimized or gone).
is_unmapped() {
    xwininfo -id "$1" | grep -q "Map State: IsUnMapped"
}

# read_client_origin WINDOW: the client area's top-left corner on the screen, as "X Y".
read_client_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {if (x != "" && y != "") print x, y}'
}

# client_size WINDOW: the client area's width and height, as "W H".
read_client_size() {
    xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {if (w != "" && h != "") print w, h}'
}
client_size() {
    until_output read_client_size "$1"
}

read_outer_bounds() {
    local left right top bottom
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | grep -o '[0-9].*' | tr -d ,)
    [ -n "$bottom" ] || return 1
    xwininfo -id "$1" | awk -v l="$left" -v r="$right" -v t="$top" -v b="$bottom" '
        /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2}
        END {if (h != "") print x - l, y - t, w + l + r, h + t + b}'
}

# The window's bounds with the window manager's frame, as "LEFT TOP WIDTH HEIGHT".
outer_bounds() {
    until_output read_outer_bounds "$1"
}

# outer_bounds_are WINDOW "LEFT TOP WIDTH HEIGHT": once the window manager
# has settled it there.
outer_bounds_are() {
    [ "$(first_line read_outer_bounds "$1")" = "$2" ]
}

# screen_size: the X screen's width and height, as "W H".
read_screen_size() {
    xdpyinfo | awk '/dimensions:/ {split($2, size, "x"); print size[1], size[2]}'
}
screen_size() {
    until_output read_screen_size
}

screenshot() {
    import -window root "$1"
}

# screenshot_settled_until FILE WINDOW COMMAND...: takes pictures into FILE
# until the window stands maximized over the screen where it stood at the
# picture before, and COMMAND (which reads FILE, and may use CX and CY)
# holds. Sets CX and CY, the client area's origin, for that picture. On a
# loaded machine a window can show, and even be maximized, before it takes
# its final place.
screenshot_settled_until() {
    local file=$1 window=$2 deadline=$((SECONDS + E2E_WAIT)) before="" now screen
    shift 2
    screen=$(screen_size)
    while :; do
        screenshot "$file"
        now=$(first_line read_client_origin "$window")
        if [ -n "$now" ] && [ "$now" = "$before" ] && outer_bounds_are "$window" "0 0 $screen"; then
            # shellcheck disable=SC2034 # read by COMMAND and by the caller
            read -r CX CY <<<"$now"
            "$@" && return 0
        fi
        before=$now
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# pixel FILE X Y: the colour there as RRGGBB.
pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n1 | grep -o '#[0-9A-Fa-f]\{6\}' | tr -d '#' | tr a-f A-F
}

# row_colours FILE X Y N: the colours of N pixels from (X, Y) rightwards, one a line.
row_colours() {
    convert "$1" -crop "${4}x1+$2+$3" -depth 8 txt:- | tail -n +2 | grep -o '#[0-9A-Fa-f]\{6\}' | tr -d '#' | tr a-f A-F
}

# disc_columns FILE X Y: where a disc's outline crosses the row from (X, Y)
# rightwards, past the first pixel (the polygon's own left edge there): the
# first black column and the last before white again, as "LEFT RIGHT",
# counted from X.
disc_columns() {
    local row left=1 right
    mapfile -t row < <(row_colours "$1" "$2" "$3" 100)
    while [ "$left" -lt 99 ] && [ "${row[$left]}" != 000000 ]; do left=$((left + 1)); done
    right=$left
    while [ "$right" -lt 99 ] && [ "${row[$((right + 1))]}" != FFFFFF ]; do right=$((right + 1)); done
    echo "$left $right"
}

# screenshot_until FILE COMMAND...: takes screenshots into FILE until
# COMMAND (which reads FILE) holds, for at most E2E_WAIT seconds.
screenshot_until() {
    local file=$1 deadline=$((SECONDS + E2E_WAIT))
    shift
    while :; do
        screenshot "$file"
        "$@" && return 0
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# teal_ink_box FILE GEOMETRY: in the part of the picture GEOMETRY (WxH+X+Y)
# names, the box of the pixels whose green is above their red by more than
# 8%, as "W H X Y": teal text and its antialiased edges, where all else is
# grey.
teal_ink_box() {
    convert "$1" -crop "$2" +repage \( -clone 0 -channel G -separate +channel \) \
        \( -clone 0 -channel R -separate +channel \) -delete 0 -compose minus_src -composite \
        -threshold 8% -negate -format '%@' info: | tr 'x+' '  '
}

# dark_ink_box FILE GEOMETRY: the same for what is not white, within 10%.
dark_ink_box() {
    convert "$1" -crop "$2" +repage -fuzz 10% -format '%@' info: | tr 'x+' '  '
}

# contrast FILE GEOMETRY BACKGROUND: WCAG's contrast of the darkest pixel in
# that part of the picture against the colour BACKGROUND (RRGGBB).
contrast() {
    convert "$1" -crop "$2" +repage -depth 8 txt:- | python3 -c '
import re, sys
def luminance(hex):
    linear = [(c / 12.92) if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
              for c in (int(hex[i:i + 2], 16) / 255 for i in (0, 2, 4))]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
pixels = re.findall(r"#([0-9A-Fa-f]{6})", sys.stdin.read())
darkest = min(luminance(p) for p in pixels)
print(f"{(luminance(sys.argv[1]) + 0.05) / (darkest + 0.05):.2f}")' "$3"
}
# pixel_is FILE X Y RRGGBB
pixel_is() {
    [ "$(pixel "$1" "$2" "$3")" = "$4" ]
}

# painted FILE X Y: the window has painted there (Xvfb's root is black).
painted() {
    ! pixel_is "$@" 000000
}

# activate WINDOW: gives it the focus, and waits until it has it.
activate() {
    until_true activated "$1"
}
activated() {
    xdotool windowactivate "$1" && [ "$(xdotool getactivewindow)" = "$1" ]
}

# minimize WINDOW: iconifies it and waits until it is off the screen; the
# request is sent again when an X error (a window that came or went) lost it.
minimize() {
    until_true minimized "$1"
}
minimized() {
    xdotool windowminimize "$1" && is_unmapped "$1"
}

# restore_through ENTRY WINDOW: activates ENTRY (the window itself or the
# task-bar entry that owns it) until WINDOW is on the screen again.
restore_through() {
    until_true restored "$1" "$2"
}
restored() {
    wmctrl -i -a "$1" && ! is_unmapped "$2"
}
