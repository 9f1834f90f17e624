#pragma once

#include "pixel/pixel_canvas.h"
#include "tests/support/dib_canvas.h"
#include "win32/win32_colors.h"

#include <cstdint>

// The program's pixel canvas on a DIB section, with GDI's glyphs in the
// window's font: the kit of the cases every system's canvas passes.
class TDibKit {
public:
    TDibKit(int width, int height, std::uint32_t background) : canvas_({width, height}, ColorRefOf(background)) {}
    TDibKit(const TDibKit&) = delete;
    TDibKit& operator=(const TDibKit&) = delete;

    TPixelCanvas& Canvas() { return canvas_; }
    TPixelSurface Rows() { return canvas_.Surface.Rows(); }

private:
    TDibCanvas canvas_;
};
