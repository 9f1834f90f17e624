#!/usr/bin/env bash
# Makes the page's two fonts, packaging/web/fonts/*.woff2, from Debian's
# DejaVu Sans: cut to what a caption can hold (the Windows-1251 repertoire
# and the mark that stands for a control byte). Run again after a new
# fonts-dejavu-core; needs fontTools (apt-get install fonttools).
set -euo pipefail
cd "$(dirname "$0")/.."
characters="U+0020-007E,U+00A0-00BB,U+0401-045F,U+0490-0491,U+2013-2026,U+2030,U+2039-203A,U+20AC,U+2116,U+2122,U+FFFD"
for face in DejaVuSans DejaVuSans-BoldOblique; do
    pyftsubset "/usr/share/fonts/truetype/dejavu/$face.ttf" --unicodes="$characters" --flavor=woff2 \
        --layout-features='*' --output-file="packaging/web/fonts/$face.woff2"
done
