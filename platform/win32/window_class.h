#pragma once

#include "win32/win32_api.h"

// Registers a window class of the program's own, with its icon and the
// arrow cursor, once; throws when the system refuses it.
void RegisterProgramWindowClass(const wchar_t* name, WNDPROC procedure);
