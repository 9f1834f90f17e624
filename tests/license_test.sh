#!/usr/bin/env bash
# The licence at the root is the one the Debian copyright file states.
#   license_test.sh SOURCE_DIR
set -uo pipefail
source "$(dirname "$(realpath "$0")")/e2e/checks.sh"
root=$1
# The copyright file's MIT paragraph, unfolded: one leading space off, "." for a blank line.
stated=$(awk 'seen && /^ / {line = substr($0, 2); print (line == "." ? "" : line); next} seen {exit} /^License: MIT$/ {n++; if (n == 2) seen = 1}' "$root/packaging/copyright")
check "LICENSE is at the root" test -f "$root/LICENSE"
check "it is the MIT licence of the copyright file" equals "$(tail -n +5 "$root/LICENSE")" "$stated"
check "the README names it" grep -q "MIT licence: see \[LICENSE\]" "$root/README.md"
finish_checks
