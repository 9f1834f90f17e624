#!/usr/bin/env bash
# Writes app/mainicon.ico, the Windows program's icon, from the picture the
# Linux program uses: one 32 x 32 image in 16 colours at most. Run it again
# after changing app/mainicon.xpm (needs ImageMagick).
set -euo pipefail
cd "$(dirname "$0")/.."
convert app/mainicon.xpm -colors 16 app/mainicon.ico
