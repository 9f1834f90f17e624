#include "frame/draw_list.h"

#include "frame/moved_coordinates.h"

#include <cstring>
#include <limits>

// Following a list: each call is compared with the next of the shown list,
// moved by one vector that the first call decides, and kept only from the
// first call that differs.

namespace {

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

} // namespace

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
