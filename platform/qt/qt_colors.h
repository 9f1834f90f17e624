#pragma once

#include "colors.h"

#include <QColor>
#include <QPalette>

// A fixed colour as it is; a system colour from the desktop's palette.
QColor ResolveColor(TColor color, const QPalette& palette);
