#!/usr/bin/env bash
# End to end: what a screen reader is given of the program, read by an
# AT-SPI client (pyatspi) on an accessibility bus of the test's own, with no
# session of the user's involved, on X11 or on Wayland: before the click
# (the frame Form1, the focused button), after it and after a pan (the
# focused map, named and described, its 23 captions in table order), and
# with an error report (an alert whose text is the message).
#   e2e_access_test.sh PROGRAM x11|wayland
source "$(dirname "$(realpath "$0")")/e2e_start.sh" "$1"
source "$HERE/wayland_session.sh"
SESSION=$2
MAP='Карта Мордовии|Клавиши a, d, w и s сдвигают карту.'

# The buses' sockets in a folder of the test's own: another test's, beside
# this one, would take their place in the user's.
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately &
BUS_LAUNCHER=$!
stop_session() { if [ "$SESSION" = x11 ]; then stop_x_session; else stop_wayland_session; fi; }
trap 'stop_session; kill "$BUS_LAUNCHER" "$DBUS_SESSION_BUS_PID" 2>/dev/null; rm -rf "$WORK"' EXIT
if [ "$SESSION" = x11 ]; then
    start_x_session || { echo "FAILED: no X session"; exit 1; }
else
    start_wayland_session || { echo "FAILED: sway did not start"; exit 1; }
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# window_titled TITLE: waits until the program shows a window of that title.
window_titled() {
    if [ "$SESSION" = x11 ]; then
        WIN=$(wait_for_window "$1") && activate "$WIN"
    else
        settled_view_of "$APP" "$1" >/dev/null
    fi
}
press() { # press KEY: a key, to the focused window
    if [ "$SESSION" = x11 ]; then xdotool key "$1"; else wtype -k "$1"; fi
}
close_program() {
    if [ "$SESSION" = x11 ]; then wmctrl -i -c "$WIN"; else swaymsg -q "[pid=$APP] kill"; fi
    timeout "$E2E_WAIT" tail --pid="$APP" -f /dev/null || kill -9 "$APP"
}
tree() { /usr/bin/python3 "$HERE/access_tree.py" mordovia-map; }
tree_has() { tree | grep -qxF "$1"; }
tree_lacks() { ! tree | grep -qF "$1"; }

# The bundled sample map: its captions, decoded as the map decodes them
# (UTF-8 where they are, otherwise Windows-1251), in table order.
SAMPLE=$(realpath "$HERE/../../data/mordovia")
captions=$(python3 - "$SAMPLE" <<'DECODE'
import sys
def decoded(raw):
    try:
        return raw.decode("utf-8")
    except UnicodeDecodeError:
        return raw.decode("cp1251")
names = [decoded(open(f"{sys.argv[1]}/raion{k}.krd", "rb").read().split(b"\r\n")[1]) for k in range(1, 24)]
print("|".join(names))
DECODE
)
cd "$SAMPLE" || exit 1
"$PROGRAM" 2>"$WORK/sample.err" &
APP=$!
window_titled Form1
check "$SESSION: the top level is a frame named Form1" until_true tree_has "frame Form1"
check "$SESSION: before the click the button has the focus" \
    until_true tree_has "focused push button|Нарисовать карту Мордовии|"
check "$SESSION: and the map shows no captions" tree_lacks "texts canvas"
press space
check "$SESSION: after the click the focused object is the map, named and described" \
    until_true tree_has "focused canvas|$MAP"
check "$SESSION: its children are the 23 captions, in table order" \
    until_true tree_has "texts canvas Карта Мордовии: $captions"
check "$SESSION: the button has the focus no longer" tree_lacks "focused push button"
press a
check "$SESSION: after a pan the map keeps the focus and its captions" \
    until_true tree_has "texts canvas Карта Мордовии: $captions"
# (On Wayland, wtype's keyboard coming and going may move the focus out
# and back in.)
check "$SESSION: and the focus" until_true tree_has "focused canvas|$MAP"
close_program

make_fixture "$WORK/missing"
rm "$WORK/missing/raion7.krd"
cd "$WORK/missing" || exit 1
"$PROGRAM" 2>"$WORK/missing.err" &
APP=$!
window_titled mordovia-map
check "$SESSION: the error report is an alert whose text is the message" \
    until_true tree_has "alert mordovia-map|File not found."
press Return
window_titled Form1
close_program
finish_checks
