#!/usr/bin/env bash
# Makes docs/screenshot.png: the program on the sample map under a private
# X server of 1024 x 768, after a click on the button.
#   tools/make_screenshot.sh PROGRAM
set -euo pipefail
ROOT=$(dirname "$(realpath "$0")")/..
PROGRAM=$(realpath "$1")
source "$ROOT/tests/e2e/x_session.sh"
XVFB_SCREEN=1024x768x24 start_x_session
trap stop_x_session EXIT
cd "$ROOT/data/mordovia"
"$PROGRAM" &
APP=$!
WIN=$(wait_for_window Form1)
sleep 0.5
read -r CX CY < <(client_origin "$WIN")
xdotool mousemove $((CX + 480)) $((CY + 684)) click 1
sleep 0.5
import -window root "$ROOT/docs/screenshot.png"
wmctrl -i -c "$WIN"
wait "$APP"
