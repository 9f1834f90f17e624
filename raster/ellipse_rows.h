#pragma once

#include <algorithm>
#include <cstdint>

// One row's run of pixels, Left to Right inclusive; empty when Left > Right.
struct TPixelRun {
    std::int64_t Left = 0;
    std::int64_t Right = -1;
    bool Empty() const { return Left > Right; }
};

// The ellipse inscribed in the box of columns x1 .. x2 - 1 and rows
// y1 .. y2 - 1: which pixels of row y it covers (a pixel is covered when its
// centre lies inside the ellipse), and which of those are its one-pixel
// outline (those with a side on a pixel outside the figure). A box whose
// corners came out the wrong way round (x1 > x2 or y1 > y2, as when a
// coordinate wrapped) covers no column or row. Works for any box in 64-bit
// range, in time independent of its size.
class TEllipseRows {
public:
    TEllipseRows(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);

    std::int64_t Top() const { return y1_; }
    std::int64_t Bottom() const { return y2_; } // exclusive

    TPixelRun Row(std::int64_t y) const;
    // The part of Row(y) that is not outline; the outline is the rest.
    TPixelRun Interior(std::int64_t y) const;

    enum class TPart { Outline, Inside };
    // Every non-empty run of the ellipse within a surface of width x height
    // pixels, clipped to it, row by row: visit(y, left, right, part), with
    // right inclusive.
    template <class TVisit>
    void ForEachVisibleRun(std::int64_t width, std::int64_t height, TVisit&& visit) const;

private:
    std::int64_t x1_, y1_, x2_, y2_;
};

template <class TVisit>
void TEllipseRows::ForEachVisibleRun(std::int64_t width, std::int64_t height, TVisit&& visit) const
{
    const std::int64_t bottom = std::min(y2_, height);
    for (std::int64_t y = std::max<std::int64_t>(y1_, 0); y < bottom; ++y) {
        const TPixelRun row = Row(y);
        if (row.Empty()) continue;
        const auto clipped = [&](std::int64_t left, std::int64_t right, TPart part) {
            left = std::max<std::int64_t>(left, 0);
            right = std::min(right, width - 1);
            if (left <= right) visit(y, left, right, part);
        };
        const TPixelRun inner = Interior(y);
        if (inner.Empty()) {
            clipped(row.Left, row.Right, TPart::Outline);
            continue;
        }
        clipped(inner.Left, inner.Right, TPart::Inside);
        clipped(row.Left, inner.Left - 1, TPart::Outline);
        clipped(inner.Right + 1, row.Right, TPart::Outline);
    }
}
