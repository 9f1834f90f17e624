#pragma once

#include "colors.h"

#include "win32_api.h"

// A fixed colour as it is; a system colour from the desktop's palette.
COLORREF ToColorRef(TColor color);
