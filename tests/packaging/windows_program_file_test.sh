#!/usr/bin/env bash
# What Windows shows of mordovia-map.exe: its version, its icon, its
# manifest; and the third-party notices cover every library the link took
# code from.
#   windows_program_file_test.sh FACTS_TOOL PROGRAM LINK_MAP NOTICES VERSION
set -uo pipefail
FACTS=$1 # the facts tool, which windows_file_facts.sh runs
export FACTS
PROGRAM=$2
LINK_MAP=$3
NOTICES=$4
VERSION=$5
source "$(dirname "$(realpath "$0")")/../e2e/checks.sh"
source "$(dirname "$(realpath "$0")")/windows_file_facts.sh"
: "${WINEPREFIX:?run inside a Wine session (tests/wine/wine_session.sh)}"

field() { grep "^$1=" <<<"$version" | cut -d= -f2-; }

version=$(file_facts version "$PROGRAM")
check "the file version is the project's" equals "$(field FileVersion)" "$VERSION"
check "so is the product version" equals "$(field ProductVersion)" "$VERSION"
check "and the numeric one" equals "$(field FixedFileVersion)" "$VERSION.0"
check "the product is named" equals "$(field ProductName)" "mordovia-map"
check "the file is described" equals "$(field FileDescription)" "Schematic map of the Republic of Mordovia"
check "the copyright names the licence" grep -q "mordovia-map developers. MIT licence" <<<"$(field LegalCopyright)"
check "the original file name is the program's" equals "$(field OriginalFilename)" "mordovia-map.exe"

check "the icon: 32 x 32 in 16 colours first, then 16, 48 and 256 px" \
    equals "$(file_facts icons "$PROGRAM" | tr '\n' ' ')" "32 16 16 0 20 0 24 0 40 0 48 0 256 0 "

manifest=$(file_facts manifest "$PROGRAM")
check "the manifest asks for Common Controls 6" \
    grep -q 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' <<<"$manifest"
check "and keeps the density awareness" grep -q "PerMonitorV2" <<<"$manifest"

# Every library file the link took a member from, and the start-up objects
# it loaded, outside our own build.
linked=$( { sed -n '/^Archive member included/,/^Discarded input sections/p' "$LINK_MAP" |
            grep -oE '^/[^()]+\.a\(' | sed 's/($//'
          grep -oE '^LOAD /[^ ]+\.o$' "$LINK_MAP" | cut -d' ' -f2; } | xargs -n1 basename | sort -u)
covered=$(grep '^Linked:' "$NOTICES" | cut -d: -f2 | tr ' ' '\n' | sed '/^$/d' | sort -u)
check "the link map names the run-time libraries" grep -qx "libstdc++.a" <<<"$linked"
uncovered=$(comm -23 <(echo "$linked") <(echo "$covered"))
check "the notices cover every library linked into the program" equals "$uncovered" ""
finish_checks
