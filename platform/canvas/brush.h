#pragma once

#include "canvas/colors.h"

enum TBrushStyle { bsSolid, bsClear };

// The fill of the canvas's figures. The two settings are coupled the way
// the drawing code relies on: a colour makes the brush solid, and a clear
// style makes its colour white. So clear-then-colour gives a solid brush.
class TBrush {
public:
    TColor Color() const { return color_; }
    TBrushStyle Style() const { return style_; }

    void SetColor(TColor color)
    {
        color_ = color;
        style_ = bsSolid;
    }
    void SetStyle(TBrushStyle style)
    {
        style_ = style;
        if (style == bsClear) color_ = clWhite;
    }

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};
