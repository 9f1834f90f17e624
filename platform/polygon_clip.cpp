/*
 * Clips a polygon to a rectangle by cutting it against one edge after another
 * (Sutherland-Hodgman), each pass reading the corners the last one left. Corners on the bounds
 * count as inside.
 */
#include "polygon_clip.h"

namespace {

enum class TEdge { Left, Right, Top, Bottom };

bool Inside(const QPointF& p, TEdge edge, double limit)
{
    switch (edge) {
    case TEdge::Left: return p.x() >= limit;
    case TEdge::Right: return p.x() <= limit;
    case TEdge::Top: return p.y() >= limit;
    case TEdge::Bottom: return p.y() <= limit;
    }
    return false;
}

// Where the segment a-b, whose ends lie on either side, crosses the edge.
QPointF Crossing(const QPointF& a, const QPointF& b, TEdge edge, double limit)
{
    // The ends lie on different sides, so the divisor is never zero. From (-4, 0) to (4, 8) with a
    // left limit of -2, the fraction is 2/8 and the crossing (-2, 2).
    if (edge == TEdge::Left || edge == TEdge::Right)
        return {limit, a.y() + (b.y() - a.y()) * ((limit - a.x()) / (b.x() - a.x()))};
    return {a.x() + (b.x() - a.x()) * ((limit - a.y()) / (b.y() - a.y())), limit};
}

// Starting from the last corner takes in the closing side. The two vectors must be distinct, as
// out is cleared before in is read.
void ClipAgainst(const std::vector<QPointF>& in, TEdge edge, double limit, std::vector<QPointF>& out)
{
    out.clear();
    if (in.empty()) return;
    QPointF previous = in.back();
    bool previousInside = Inside(previous, edge, limit);
    for (const QPointF& current : in) {
        const bool currentInside = Inside(current, edge, limit);
        if (currentInside != previousInside) out.push_back(Crossing(previous, current, edge, limit));
        if (currentInside) out.push_back(current);
        previous = current;
        previousInside = currentInside;
    }
}

} // namespace

void ClipPolygon(std::span<const TPoint> points, const QRect& bounds, std::vector<QPointF>& out)
{
    std::vector<QPointF> other;
    other.reserve(points.size());
    for (const TPoint& p : points) other.emplace_back(p.X, p.Y);
    ClipAgainst(other, TEdge::Left, bounds.left(), out);
    ClipAgainst(out, TEdge::Right, bounds.right(), other);
    ClipAgainst(other, TEdge::Top, bounds.top(), out);
    ClipAgainst(out, TEdge::Bottom, bounds.bottom(), other);
    // The passes alternate between the two buffers and the fourth ends in other, so the swap hands
    // its result to the caller.
    out.swap(other);
}
