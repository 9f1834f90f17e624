#pragma once

#include "frame/damage_list.h"
#include "frame/retained_frame.h"
#include "pixel/pixel_canvas.h"
#include "platform/form.h"

#include <cstdint>
#include <string>
#include <vector>

// What a form draws with, kept out of its header: the pixel canvas on the
// peer's surface, the frame that records the form's drawing and presents
// it onto that canvas, and what changed on the surface since the screen
// last showed it. Declared in the order they are made; the frame goes
// before the canvas it draws with.
struct TForm::TDrawing {
    TDrawing(TPixelHost& host, TGlyphSource& glyphs, const TPixelPalette& palette)
        : canvas(host, glyphs, palette), frame(canvas)
    {
    }

    TPixelCanvas canvas;
    TRetainedFrame frame;
    TDamageList unshown;
    // What the peer was last told the client area's texts are, and of
    // which of the frame's drawings.
    std::vector<std::string> toldTexts;
    std::uint64_t toldOfDrawing = 0;
};
