#pragma once

#include "win32/win32_api.h"

// A control's notifications reach its parent window; the form sends them
// back to the control they came from, which handles them itself. So the
// form needs to know nothing of its controls.
inline constexpr UINT ReflectedCommand = WM_APP + 1;  // WM_COMMAND's wParam and lParam
inline constexpr UINT ReflectedDrawItem = WM_APP + 2; // WM_DRAWITEM's
