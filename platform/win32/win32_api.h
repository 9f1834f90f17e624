#pragma once

// windows.h, less the one macro that clashes with our names: it calls
// TextOutW TextOut, and the canvas has a TextOut of its own. Code here
// includes this instead of windows.h.
#include <windows.h>
#undef TextOut
