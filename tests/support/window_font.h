#pragma once

#include "qt/qt_font.h"

// The program window's font, for tests that draw with it.
inline QFont TestWindowFont()
{
    return ToQFont({"MS Sans Serif", -11});
}
