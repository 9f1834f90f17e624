#include "draw_list.h"

#include "draw_target.h"
#include "wrapping.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// The box, inclusive, of the points where `at` puts them. Written as four
// plain reductions, which the compiler turns into vector code.
template <class TPointOf, class TAt>
TSurfaceRect BoxOf(std::span<const TPointOf> points, TAt at)
{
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

// The move along one axis of points drawn less `from` and then less `to`:
// from - to, known only up to the wrap of 32 bits. Of the two moves it can
// be, the one that keeps the coordinates low .. high within 32 bits (at most
// one does), and none where neither does.
std::optional<std::int64_t> OffsetMove(std::int32_t from, std::int32_t to, std::int64_t low, std::int64_t high)
{
    constexpr std::int64_t Wrap = std::int64_t{1} << 32;
    const std::int64_t wrapped = WrappingSub(from, to);
    for (const std::int64_t move : {wrapped, wrapped < 0 ? wrapped + Wrap : wrapped - Wrap})
        if (low + move >= std::numeric_limits<std::int32_t>::min() &&
            high + move <= std::numeric_limits<std::int32_t>::max())
            return move;
    return std::nullopt;
}

// An offset less a move that keeps its polygon within 32 bits: the move
// counts only modulo 2^32.
std::int32_t OffsetLess(std::int32_t offset, std::int64_t move)
{
    return WrappingSub(offset, static_cast<std::int32_t>(static_cast<std::uint32_t>(move)));
}

// The outline runs through the pixels whose top-left corners are the
// points, and the fill lies within it.
TSurfaceRect PixelsOfPointBox(const TSurfaceRect& box)
{
    return {box.Left, box.Top, box.Right + 1, box.Bottom + 1};
}

// Whether every point is its base point moved, compared in 32 bits, which
// the caller has made exact. One pass with no early exit, which the
// compiler turns into vector code.
bool PointsMoved(std::span<const TPoint> points, std::span<const TPoint> base, const TMove& move)
{
    const auto dx = static_cast<std::uint32_t>(move.Dx), dy = static_cast<std::uint32_t>(move.Dy);
    std::uint32_t differ = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        differ |= (static_cast<std::uint32_t>(points[i].X) - static_cast<std::uint32_t>(base[i].X) - dx) |
                  (static_cast<std::uint32_t>(points[i].Y) - static_cast<std::uint32_t>(base[i].Y) - dy);
    }
    return differ == 0;
}

bool SameBrush(const TBrush& a, const TBrush& b)
{
    return a.Color() == b.Color() && a.Style() == b.Style();
}

std::int32_t To32(std::int64_t v)
{
    return static_cast<std::int32_t>(v); // within 32 bits: recorded so, or moved within FitsMoved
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
    coordinates_ = first ? b
                         : TSurfaceRect{std::min(coordinates_.Left, b.Left), std::min(coordinates_.Top, b.Top),
                                        std::max(coordinates_.Right, b.Right), std::max(coordinates_.Bottom, b.Bottom)};
}

std::optional<TMove> TDrawList::MoveTo(const TCommand& call, const TCommand& next, std::span<const TPoint> points) const
{
    switch (call.Operation) {
    case TOperation::Polygon: {
        // The first points' move; the others are compared with it.
        const TPoint first = points.front(), baseFirst = base_->points_[next.First];
        return TMove{std::int64_t{first.X} - baseFirst.X, std::int64_t{first.Y} - baseFirst.Y};
    }
    case TOperation::ShiftedPolygon: {
        if (call.Region != next.Region) return std::nullopt;
        const TSurfaceRect& c = base_->coordinates_;
        const auto dx = OffsetMove(next.Offset.X, call.Offset.X, c.Left, c.Right);
        const auto dy = OffsetMove(next.Offset.Y, call.Offset.Y, c.Top, c.Bottom);
        if (!dx || !dy) return std::nullopt;
        return TMove{*dx, *dy};
    }
    default: return TMove{call.Box.Left - next.Box.Left, call.Box.Top - next.Box.Top};
    }
}

bool TDrawList::Matches(const TCommand& call, std::span<const TPoint> points, std::string_view bytes)
{
    if (matched_ >= base_->commands_.size()) return false;
    const TCommand& next = base_->commands_[matched_];
    if (next.Operation != call.Operation || !SameBrush(next.Brush, call.Brush) || next.Count != call.Count)
        return false;
    const std::optional<TMove> move = MoveTo(call, next, points);
    if (!move || (move_ ? *move_ != *move : !base_->FitsMoved(*move))) return false;
    switch (call.Operation) {
    case TOperation::Polygon:
        if (!PointsMoved(points, std::span(base_->points_).subspan(next.First, next.Count), *move)) return false;
        break;
    case TOperation::ShiftedPolygon: break; // the same points, their offset moved
    case TOperation::Text:
        if (std::memcmp(bytes.data(), base_->bytes_.data() + next.First, bytes.size()) != 0) return false;
        [[fallthrough]];
    case TOperation::Ellipse:
    case TOperation::FillBackground:
        if (call.Box != Moved(next.Box, *move)) return false;
        break;
    }
    move_ = move;
    ++matched_;
    bounds_ = Union(bounds_, Moved(next.Touched, *move));
    return true;
}

void TDrawList::Polygon(std::span<const TPoint> points)
{
    if (points.empty()) return;
    const TCommand call{TOperation::Polygon, Brush, {}, {}, 0, points.size()};
    if (base_ && Matches(call, points, {})) return;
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
            moved_.resize(points.size());
            std::transform(points.begin(), points.end(), moved_.begin(), [&](const TPoint& p) {
                return TPoint{To32(p.X + move.Dx), To32(p.Y + move.Dy)};
            });
            target.Polygon(moved_);
            break;
        }
        case TOperation::ShiftedPolygon:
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

void TDrawList::AddMoved(const TDrawList& from, const TCommand& command, const TMove& move)
{
    TCommand moved = command;
    moved.Box = Moved(command.Box, move);
    moved.Touched = Moved(command.Touched, move);
    if (command.Operation == TOperation::ShiftedPolygon) {
        moved.Offset = {OffsetLess(command.Offset.X, move.Dx), OffsetLess(command.Offset.Y, move.Dy)};
    } else if (command.Operation == TOperation::Polygon) {
        moved.First = points_.size();
        for (const TPoint& p : std::span(from.points_).subspan(command.First, command.Count))
            points_.push_back({To32(p.X + move.Dx), To32(p.Y + move.Dy)});
    } else if (command.Operation == TOperation::Text) {
        moved.First = bytes_.size();
        bytes_.insert(bytes_.end(), from.bytes_.begin() + static_cast<std::ptrdiff_t>(command.First),
                      from.bytes_.begin() + static_cast<std::ptrdiff_t>(command.First + command.Count));
    }
    Add(moved);
}

void TDrawList::Follow(const TDrawList& base)
{
    Clear();
    base_ = &base;
}

bool TDrawList::FollowsAll() const
{
    return base_ != nullptr && move_ && matched_ == base_->commands_.size() && commands_.empty();
}

void TDrawList::StopFollowing()
{
    if (base_ == nullptr) return;
    const TDrawList& base = *base_;
    const TMove move = Move();
    const std::size_t matched = matched_;
    base_ = nullptr;
    matched_ = 0;
    move_.reset();
    for (std::size_t i = 0; i < matched; ++i) AddMoved(base, base.commands_[i], move);
}

void TDrawList::DropLeadingClears()
{
    const auto drawing = std::find_if(commands_.begin(), commands_.end(),
                                      [](const TCommand& c) { return c.Operation != TOperation::FillBackground; });
    if (drawing == commands_.begin()) return;
    commands_.erase(commands_.begin(), drawing);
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
    base_ = nullptr;
    matched_ = 0;
    move_.reset();
}
