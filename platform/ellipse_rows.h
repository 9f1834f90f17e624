#pragma once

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

private:
    std::int64_t x1_, y1_, x2_, y2_;
};
