#!/usr/bin/env bash
# The licence at the root is the one the Debian copyright file states, and
# that file covers the sample map's data.
#   license_test.sh SOURCE_DIR
set -uo pipefail
source "$(dirname "$(realpath "$0")")/../e2e/checks.sh"
root=$1
# The copyright file's stand-alone MIT paragraph, unfolded: one leading
# space off, "." for a blank line.
stated=$(awk 'seen && /^ / {line = substr($0, 2); print (line == "." ? "" : line); next} seen {exit}
              previous == "" && /^License: MIT$/ {seen = 1} {previous = $0}' "$root/debian/copyright")
check "LICENSE is at the root" test -f "$root/LICENSE"
check "it is the MIT licence of the copyright file" equals "$(tail -n +5 "$root/LICENSE")" "$stated"
check "the README names it" grep -q "MIT licence: see \[LICENSE\]" "$root/README.md"
check "the copyright file says where the sample map's data come from" \
    grep -q "^Files: tools/mordovia/\* data/mordovia/\*" "$root/debian/copyright"
finish_checks
