# shellcheck shell=bash
# Sourced by the end-to-end scripts: a map whose region 1 has its marker at
# (500, 930), which the click shows at client (250, 680), where the button
# stood, and whose left edge, x = 450, shows at client x = 200. The other
# regions are small squares far away.
make_fixture() {
    mkdir -p "$1"
    printf 'First\r\nFirst\r\n500 930\r\n4\r\n0 0\r\n0 0\r\n0\r\n450 900\r\n550 900\r\n550 960\r\n450 960\r\n' >"$1/raion1.krd"
    for k in $(seq 2 23); do
        printf 'N%d\r\nC%d\r\n%d 300\r\n0\r\n' "$k" "$k" $((300 + 40 * k)) >"$1/raion$k.krd"
    done
}
