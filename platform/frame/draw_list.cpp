/*
 * Records canvas calls as commands and replays them onto a target, moved by a vector if wanted.
 * While a base list is followed, a drawing call is first offered to Matches, and one that matches
 * stores nothing here. At the first that differs, StopFollowing copies in the matched calls before
 * the new one is stored, which keeps the order. Add also grows two boxes: the pixels that may
 * change, and the coordinates a move must keep within 32 bits.
 */
#include "frame/draw_list.h"

#include "frame/draw_target.h"
#include "frame/moved_coordinates.h"
#include "geometry/wrapping.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// The box, inclusive, of the points where `at` puts them. Written as four
// plain reductions, which the compiler turns into vector code.
template <class TPointOf, class TAt>
TSurfaceRect BoxOf(std::span<const TPointOf> points, TAt at)
{
    // There must be at least one point; the polygon calls return early on none.
    const TPoint first = at(points.front());
    std::int32_t left = first.X, right = left, top = first.Y, bottom = top;
    for (const TPointOf& point : points) {
        const TPoint p = at(point);
        left = p.X < left ? p.X : left;
        right = p.X > right ? p.X : right;
        top = p.Y < top ? p.Y : top;
        bottom = p.Y > bottom ? p.Y : bottom;
    }
    return {left, top, right, bottom};
}

TSurfaceRect BoxOfPoints(std::span<const TPoint> points)
{
    return BoxOf(points, [](const TPoint& p) { return p; });
}

// Less the offset, as ShiftedPolygon draws them.
TSurfaceRect BoxOfShifted(std::span<const TMapPoint> points, TPoint offset)
{
    return BoxOf(points, [offset](const TMapPoint& p) {
        return TPoint{WrappingSub(p.X, offset.X), WrappingSub(p.Y, offset.Y)};
    });
}

// The outline runs through the pixels whose top-left corners are the
// points, and the fill lies within it.
TSurfaceRect PixelsOfPointBox(const TSurfaceRect& box)
{
    // The box is inclusive but a pixel area ends before its right and bottom edges: points at 2..5
    // touch the pixels from 2 up to 6.
    return {box.Left, box.Top, box.Right + 1, box.Bottom + 1};
}

} // namespace

void TDrawList::Add(const TCommand& command)
{
    commands_.push_back(command);
    Cover(command, commands_.size() == 1);
}

void TDrawList::Cover(const TCommand& command, bool first)
{
    bounds_ = Union(bounds_, command.Touched);
    const TSurfaceRect& b = command.Box;
    // The first box is taken as it is, since joining it to the zero box would draw the origin in.
    // Plain min and max let a text's box count too, though it is one position with no width.
    coordinates_ = first ? b
                         : TSurfaceRect{std::min(coordinates_.Left, b.Left), std::min(coordinates_.Top, b.Top),
                                        std::max(coordinates_.Right, b.Right), std::max(coordinates_.Bottom, b.Bottom)};
}

void TDrawList::Polygon(std::span<const TPoint> points)
{
    if (points.empty()) return;
    // Holds just what Matches reads of a polygon; finding the box takes a pass over the points,
    // left until the call must be stored.
    const TCommand call{TOperation::Polygon, Brush, {}, {}, 0, points.size()};
    if (base_ && Matches(call, points, {})) return;
    // Comes before the buffer's size is read: it may append the matched calls' points, and an
    // offset taken earlier would address those instead.
    StopFollowing();
    const TSurfaceRect box = BoxOfPoints(points);
    const std::size_t first = points_.size();
    points_.insert(points_.end(), points.data(), points.data() + points.size()); // pointers: one memmove
    Add({TOperation::Polygon, Brush, box, PixelsOfPointBox(box), first, points.size()});
}

void TDrawList::ShiftedPolygon(std::span<const TMapPoint> points, std::int32_t ox, std::int32_t oy,
                               std::vector<TPoint>& /*shifted*/)
{
    if (points.empty()) return;
    // The points stay the caller's, so they must neither move nor change while this list, or one
    // following it, can still use them.
    TCommand call{TOperation::ShiftedPolygon, Brush, {}, {}, 0, points.size(), points.data(), {ox, oy}};
    if (base_ && Matches(call, {}, {})) return;
    StopFollowing();
    call.Box = BoxOfShifted(points, call.Offset);
    call.Touched = PixelsOfPointBox(call.Box);
    Add(call);
}

void TDrawList::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    const TSurfaceRect box{x1, y1, x2, y2};
    const TCommand call{TOperation::Ellipse, Brush, box, box, 0, 0};
    if (base_ && Matches(call, {}, {})) return;
    StopFollowing();
    Add(call);
}

int TDrawList::TextHeight(std::string_view text)
{
    return surface_.TextHeight(text);
}

void TDrawList::TextOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    if (text.empty()) return;
    // The touched area is left empty here, as measuring text is needed only for a stored call; a
    // matching one takes the base's area, moved.
    const TCommand call{TOperation::Text, Brush, {x, y, x, y}, {}, 0, text.size()};
    if (base_ && Matches(call, {}, text)) return;
    StopFollowing();
    const std::size_t first = bytes_.size();
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    Add({TOperation::Text, Brush, call.Box, surface_.TextBounds(x, y, text, Brush.Style()), first, text.size()});
}

std::vector<std::string> TDrawList::Texts() const
{
    std::vector<std::string> texts;
    for (const TCommand& command : commands_)
        if (command.Operation == TOperation::Text) texts.emplace_back(bytes_.data() + command.First, command.Count);
    return texts;
}

void TDrawList::FillBackground(const TSurfaceRect& area)
{
    if (area.Empty()) return;
    const TCommand call{TOperation::FillBackground, Brush, area, area, 0, 0};
    if (base_ && Matches(call, {}, {})) return;
    StopFollowing();
    Add(call);
}

// Draws stored commands only, so a list that still follows another needs StopFollowing first, or
// its matched calls would be left out.
void TDrawList::DrawOnto(TDrawTarget& target, const TMove& move) const
{
    const bool moved = move != TMove{};
    for (const TCommand& c : commands_) {
        target.Brush = c.Brush;
        const TSurfaceRect box = Moved(c.Box, move);
        switch (c.Operation) {
        case TOperation::Polygon: {
            const auto points = std::span(points_).subspan(c.First, c.Count);
            if (!moved) {
                target.Polygon(points);
                break;
            }
            // Scratch storage kept between calls; the target gets a view of it that the next moved
            // polygon overwrites.
            moved_.resize(points.size());
            std::transform(points.begin(), points.end(), moved_.begin(), [&](const TPoint& p) {
                return TPoint{To32(p.X + move.Dx), To32(p.Y + move.Dy)};
            });
            target.Polygon(moved_);
            break;
        }
        case TOperation::ShiftedPolygon:
            // The offset is subtracted, so the move is taken from it: a point at 100 less 30 lies
            // at 70, and moved by 10 it is drawn less 20, at 80.
            target.ShiftedPolygon(std::span(c.Region, c.Count), OffsetLess(c.Offset.X, move.Dx),
                                  OffsetLess(c.Offset.Y, move.Dy), moved_);
            break;
        case TOperation::Ellipse:
            target.Ellipse(To32(box.Left), To32(box.Top), To32(box.Right), To32(box.Bottom));
            break;
        case TOperation::Text:
            target.TextOut(To32(box.Left), To32(box.Top), std::string_view(bytes_.data() + c.First, c.Count));
            break;
        case TOperation::FillBackground: target.FillBackground(box); break;
        }
    }
}

void TDrawList::DropLeadingClears()
{
    const auto drawing = std::find_if(commands_.begin(), commands_.end(),
                                      [](const TCommand& c) { return c.Operation != TOperation::FillBackground; });
    if (drawing == commands_.begin()) return;
    commands_.erase(commands_.begin(), drawing);
    // A box cannot be shrunk by one command, so both are built again from those that remain. If
    // none do, the old coordinates stay, but FitsMoved does not read them for an empty list.
    bounds_ = {};
    for (std::size_t i = 0; i < commands_.size(); ++i) Cover(commands_[i], i == 0);
}

void TDrawList::Clear()
{
    commands_.clear();
    points_.clear();
    bytes_.clear();
    bounds_ = {};
    coordinates_ = {};
    // Matched calls are forgotten here, not copied in as StopFollowing does.
    base_ = nullptr;
    matched_ = 0;
    move_.reset();
}
