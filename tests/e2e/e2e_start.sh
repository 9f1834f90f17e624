#!/usr/bin/env bash
# What every end-to-end test starts with, sourced first with the program
# under test: PROGRAM (its absolute path), HERE (this folder), the X
# session's helpers, the region-file fixtures and the checks, and WORK, a
# folder of the test's own, which the test removes.
#   source "$(dirname "$(realpath "$0")")/e2e_start.sh" PROGRAM
set -uo pipefail
# shellcheck disable=SC2034 # the sourcing test reads PROGRAM and WORK
PROGRAM=$(realpath "$1")
HERE=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
source "$HERE/x_session.sh"
source "$HERE/fixture.sh"
source "$HERE/checks.sh"
# shellcheck disable=SC2034
WORK=$(mktemp -d)
