/*
 * Runs the shared canvas and retained-frame cases on a DIB section with GDI.
 */
#include "tests/platform/system_canvas_cases.h"
#include "tests/platform/system_frame_cases.h"
#include "tests/platform/win32/dib_kit.h"

INSTANTIATE_TYPED_TEST_SUITE_P(GdiCanvas, SystemCanvas, TDibKit);
INSTANTIATE_TYPED_TEST_SUITE_P(GdiRetainedFrame, SystemRetainedFrame, TDibKit);
