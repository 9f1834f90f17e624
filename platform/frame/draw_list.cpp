#include "draw_list.h"

#include "draw_target.h"

#include <algorithm>

namespace {

// The box of the points' pixels: the outline runs through the pixels whose
// top-left corners are the points, and the fill lies within it. Written as
// four plain reductions, which the compiler turns into vector code.
TSurfaceRect BoxOfPoints(std::span<const TPoint> points)
{
    std::int32_t left = points.front().X, right = left;
    std::int32_t top = points.front().Y, bottom = top;
    for (const TPoint& p : points) {
        left = p.X < left ? p.X : left;
        right = p.X > right ? p.X : right;
        top = p.Y < top ? p.Y : top;
        bottom = p.Y > bottom ? p.Y : bottom;
    }
    return {left, top, std::int64_t{right} + 1, std::int64_t{bottom} + 1};
}

} // namespace

void TDrawList::Add(const TCommand& command, const TSurfaceRect& touched)
{
    commands_.push_back(command);
    bounds_ = Union(bounds_, touched);
}

void TDrawList::Polygon(std::span<const TPoint> points)
{
    if (points.empty()) return;
    const std::size_t first = points_.size();
    points_.insert(points_.end(), points.data(), points.data() + points.size()); // pointers: one memmove
    Add({TOperation::Polygon, Brush, {}, first, points.size()}, BoxOfPoints(points));
}

void TDrawList::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    const TSurfaceRect box{x1, y1, x2, y2};
    Add({TOperation::Ellipse, Brush, box, 0, 0}, box);
}

int TDrawList::TextHeight(std::string_view text)
{
    return surface_.TextHeight(text);
}

void TDrawList::TextOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    if (text.empty()) return;
    const std::size_t first = bytes_.size();
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    Add({TOperation::Text, Brush, {x, y, x, y}, first, text.size()}, surface_.TextBounds(x, y, text, Brush.Style()));
}

void TDrawList::FillBackground(const TSurfaceRect& area)
{
    if (area.Empty()) return;
    Add({TOperation::FillBackground, Brush, area, 0, 0}, area);
}

void TDrawList::DrawOnto(TDrawTarget& target) const
{
    for (const TCommand& c : commands_) {
        target.Brush = c.Brush;
        const auto at = [](std::int64_t v) { return static_cast<std::int32_t>(v); }; // recorded from 32 bits
        switch (c.Operation) {
        case TOperation::Polygon: target.Polygon(std::span(points_).subspan(c.First, c.Count)); break;
        case TOperation::Ellipse:
            target.Ellipse(at(c.Box.Left), at(c.Box.Top), at(c.Box.Right), at(c.Box.Bottom));
            break;
        case TOperation::Text:
            target.TextOut(at(c.Box.Left), at(c.Box.Top), std::string_view(bytes_.data() + c.First, c.Count));
            break;
        case TOperation::FillBackground: target.FillBackground(c.Box); break;
        }
    }
}

void TDrawList::Clear()
{
    commands_.clear();
    points_.clear();
    bytes_.clear();
    bounds_ = {};
}
