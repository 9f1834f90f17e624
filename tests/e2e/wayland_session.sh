# shellcheck shell=bash
# Sourced by the Wayland end-to-end test: a private headless sway (one
# output of 1280 x 1024, software rendering), with wayvnc holding the seat's
# keyboard and pointer so that every key and click arrives, and small helpers
# to drive and read it. Waits share E2E_WAIT and until_true with the X11
# helpers.

# start_wayland_session: sway, its IPC socket and a seat with keyboard and
# pointer; exports WAYLAND_DISPLAY and SWAYSOCK.
start_wayland_session() {
    WAYLAND_RUNTIME=$(mktemp -d)
    chmod 700 "$WAYLAND_RUNTIME"
    cat >"$WAYLAND_RUNTIME/sway.conf" <<CONFIG
output HEADLESS-1 resolution 1280x1024 position 0,0 scale 1
xwayland disable
input type:keyboard repeat_rate 0
exec touch $WAYLAND_RUNTIME/ready
CONFIG
    # sway refuses to run as root: it runs as an ordinary user of a user
    # namespace of its own.
    XDG_RUNTIME_DIR=$WAYLAND_RUNTIME WLR_BACKENDS=headless WLR_RENDERER=pixman \
        unshare --user --map-user=1000 --map-group=1000 sway -c "$WAYLAND_RUNTIME/sway.conf" >/dev/null 2>&1 &
    SWAY_PID=$!
    export XDG_RUNTIME_DIR=$WAYLAND_RUNTIME
    until_true test -e "$WAYLAND_RUNTIME/ready" || return 1
    until_true sway_socket_exists || return 1
    export SWAYSOCK WAYLAND_DISPLAY
    SWAYSOCK=$(ls "$WAYLAND_RUNTIME"/sway-ipc.*.sock)
    local socket
    for socket in "$WAYLAND_RUNTIME"/wayland-*; do
        [[ $socket == *.lock ]] || { WAYLAND_DISPLAY=$(basename "$socket"); break; }
    done
    unset DISPLAY
    wayvnc -u "$WAYLAND_RUNTIME/vnc.sock" >/dev/null 2>&1 &
    WAYVNC_PID=$!
    until_true seat_has_keyboard_and_pointer
}
sway_socket_exists() {
    compgen -G "$WAYLAND_RUNTIME/sway-ipc.*.sock" >/dev/null && compgen -G "$WAYLAND_RUNTIME/wayland-*" >/dev/null
}
seat_has_keyboard_and_pointer() {
    swaymsg -t get_seats -r 2>/dev/null | python3 -c 'import json, sys; sys.exit(json.load(sys.stdin)[0]["capabilities"] != 3)'
}

stop_wayland_session() {
    kill "$WAYVNC_PID" 2>/dev/null
    wait "$WAYVNC_PID" 2>/dev/null
    kill "$SWAY_PID" 2>/dev/null
    wait "$SWAY_PID" 2>/dev/null
    rm -rf "$WAYLAND_RUNTIME"
}

# views PID: the program's views in sway's tree, one a line: TITLE, FOCUSED,
# "X Y W H" of the client area, floating or tiled, APP_ID, tab-separated.
views() {
    swaymsg -t get_tree -r 2>/dev/null | python3 "$(dirname "${BASH_SOURCE[0]}")/sway_views.py" "$1"
}

# describe_views: every view in sway's tree, for a failure's output: its
# program, title, place, client area, the size it asks for, and whether it
# floats or is visible.
describe_views() {
    echo "  sway's views:"
    swaymsg -t get_tree -r 2>/dev/null | python3 "$(dirname "${BASH_SOURCE[0]}")/sway_views.py" --describe
}

# view_of PID TITLE: that view's line, once it is there.
read_view_of() {
    views "$1" | awk -F'\t' -v title="$2" '$1 == title'
}
view_of() {
    until_output read_view_of "$1" "$2"
}

# The view's line, read again until two reads a moment apart agree: the
# first read can show the window before its place is final.
settled_view_of() {
    local before now
    before=$(view_of "$1" "$2") || return 1
    local deadline=$((SECONDS + E2E_WAIT))
    while :; do
        sleep 0.2
        now=$(first_line read_view_of "$1" "$2")
        [ -n "$now" ] && [ "$now" = "$before" ] && { echo "$now"; return 0; }
        [ "$SECONDS" -lt "$deadline" ] || return 1
        before=$now
    done
}

# field LINE N: the Nth tab-separated field of a view's line.
field() {
    cut -f"$2" <<<"$1"
}

# The X11 helpers' screenshot, taken by grim in device pixels: with it,
# screenshot_until, pixel and pixel_is read the Wayland screen.
screenshot() {
    grim "$1" 2>/dev/null
}

# click X Y: a left click at that point of the screen, through the seat's
# cursor, which then moves out of the way.
click() {
    swaymsg -q seat seat0 cursor set "$1" "$2"
    swaymsg -q seat seat0 cursor press button1
    swaymsg -q seat seat0 cursor release button1
    swaymsg -q seat seat0 cursor set 0 0
}
