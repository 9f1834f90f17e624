/*
 * Runs the shared canvas and retained-frame cases on the Qt image kit.
 */
#include "tests/platform/qt/image_kit.h"
#include "tests/platform/system_canvas_cases.h"
#include "tests/platform/system_frame_cases.h"

INSTANTIATE_TYPED_TEST_SUITE_P(ImageCanvas, SystemCanvas, TQtImageKit);
INSTANTIATE_TYPED_TEST_SUITE_P(RetainedSurface, SystemRetainedFrame, TQtImageKit);
