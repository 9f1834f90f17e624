#include "polygon_clip.h"

#include <cmath>

namespace {

struct TExactPoint {
    double X, Y; // a whole coordinate or a cut on a side of the box
};

// One side of the box: points with Coordinate(p) * Sign <= Limit * Sign are
// kept.
struct TSide {
    bool AlongX;
    double Limit;
    double Sign;

    bool Keeps(const TExactPoint& p) const { return ((AlongX ? p.X : p.Y) - Limit) * Sign <= 0; }
    TExactPoint Cut(const TExactPoint& a, const TExactPoint& b) const
    {
        const double t = AlongX ? (Limit - a.X) / (b.X - a.X) : (Limit - a.Y) / (b.Y - a.Y);
        return AlongX ? TExactPoint{Limit, a.Y + t * (b.Y - a.Y)} : TExactPoint{a.X + t * (b.X - a.X), Limit};
    }
};

void ClipToSide(const std::vector<TExactPoint>& in, const TSide& side, std::vector<TExactPoint>& out)
{
    out.clear();
    if (in.empty()) return;
    TExactPoint previous = in.back();
    bool previousKept = side.Keeps(previous);
    for (const TExactPoint& current : in) {
        const bool kept = side.Keeps(current);
        if (kept != previousKept) out.push_back(side.Cut(previous, current));
        if (kept) out.push_back(current);
        previous = current;
        previousKept = kept;
    }
}

} // namespace

void ClipPolygon(std::span<const TPoint> points, const TClipBox& box, std::vector<TPoint>& clipped)
{
    std::vector<TExactPoint> current;
    current.reserve(points.size());
    for (const TPoint& p : points) current.push_back({double(p.X), double(p.Y)});
    std::vector<TExactPoint> next;
    for (const TSide& side : {TSide{true, double(box.Left), -1}, TSide{true, double(box.Right), 1},
                              TSide{false, double(box.Top), -1}, TSide{false, double(box.Bottom), 1}}) {
        ClipToSide(current, side, next);
        current.swap(next);
    }
    clipped.clear();
    clipped.reserve(current.size());
    // Every point now lies in the box, so rounding cannot leave 32 bits.
    for (const TExactPoint& p : current)
        clipped.push_back({static_cast<std::int32_t>(std::lround(p.X)), static_cast<std::int32_t>(std::lround(p.Y))});
}
