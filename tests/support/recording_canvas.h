#pragma once

#include "canvas/canvas.h"

#include <stdexcept>
#include <string>
#include <vector>

// Records every drawing call with the brush as it stood at that moment.
class TRecordingCanvas final : public TCanvas {
public:
    enum class TKind { Polygon, Ellipse, TextOut };
    struct TCall {
        TKind Kind;
        std::vector<TPoint> Points; // the polygon's, or the ellipse's two corners, or the text's position
        std::string Text;
        TColor BrushColor = clBlack;
        TBrushStyle BrushStyle = bsSolid;
    };

    int Height = 13;
    int TextHeightCalls = 0;
    std::vector<TCall> Calls;
    // Throws from the n-th drawing call (counted from 1) when set.
    std::size_t FailAtCall = 0;

    void Polygon(std::span<const TPoint> points) override
    {
        Record({TKind::Polygon, {points.begin(), points.end()}, {}});
    }
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        Record({TKind::Ellipse, {{x1, y1}, {x2, y2}}, {}});
    }
    int TextHeight(std::string_view text) override
    {
        if (text != "0") throw std::logic_error("measures something other than \"0\"");
        ++TextHeightCalls;
        return Height;
    }
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override
    {
        Record({TKind::TextOut, {{x, y}}, std::string(text)});
    }

private:
    void Record(TCall call)
    {
        if (FailAtCall != 0 && Calls.size() + 1 == FailAtCall)
            throw std::runtime_error("Error creating window device context");
        call.BrushColor = Brush.Color();
        call.BrushStyle = Brush.Style();
        Calls.push_back(std::move(call));
    }
};
