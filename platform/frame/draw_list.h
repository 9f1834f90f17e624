#pragma once

#include "canvas.h"
#include "surface_rect.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class TDrawTarget;

// Canvas calls kept to be drawn later, in the order they came, each with the
// brush it was made with and copies of its points and text. Commands, points
// and bytes live in three flat buffers, commands addressing the other two by
// offset; emptying the list keeps their storage, so a frame no larger than
// one before it allocates nothing.
class TDrawList final : public TCanvas {
public:
    // Text is measured by the surface the list is drawn onto.
    explicit TDrawList(TDrawTarget& surface) : surface_(surface) {}

    void Polygon(std::span<const TPoint> points) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    int TextHeight(std::string_view text) override;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    // The area to the background colour, in the order of the other calls.
    void FillBackground(const TSurfaceRect& area);

    bool Empty() const { return commands_.empty(); }
    // No command changes a pixel outside this; not cut to the surface.
    const TSurfaceRect& Bounds() const { return bounds_; }
    void DrawOnto(TDrawTarget& target) const;
    void Clear();

private:
    enum class TOperation : std::uint8_t { Polygon, Ellipse, Text, FillBackground };
    struct TCommand {
        TOperation Operation;
        TBrush Brush;
        // The ellipse's box, the text's position or the filled area.
        TSurfaceRect Box;
        // Where the points or bytes start in their buffer, and how many.
        std::size_t First = 0;
        std::size_t Count = 0;
    };

    void Add(const TCommand& command, const TSurfaceRect& touched);

    TDrawTarget& surface_;
    std::vector<TCommand> commands_;
    std::vector<TPoint> points_;
    std::vector<char> bytes_;
    TSurfaceRect bounds_;
};
