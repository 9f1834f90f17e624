#pragma once

#include "geometry/point.h"

#include <cstdint>

// Exact integer walks along one polygon edge between whole-number vertices.
// Every result depends only on the vertices' differences and the first
// vertex, so moving a polygon by whole pixels moves its pixels the same way,
// wherever it lies; and the work is bounded by what lies on the surface.

// Where an edge crosses the sampling line of each row it spans. The line of
// row y runs through the pixel centres, y + 1/2; a crossing at x flips the
// inside parity of every pixel whose centre lies right of x, that is from
// column floor(x + 1/2) on. The top row of an edge counts, its bottom row
// does not, so two edges meeting at a vertex cross each row once.
class TEdgeRows {
public:
    // False when the edge is horizontal or crosses no row of 0 .. height - 1.
    bool Start(TPoint a, TPoint b, int height);

    std::int64_t Row() const { return row_; }
    std::int64_t EndRow() const { return endRow_; }
    std::int64_t Column() const { return column_; }
    void Advance()
    {
        ++row_;
        column_ += stepColumns_;
        remainder_ += stepRemainder_;
        if (remainder_ >= denominator_) {
            ++column_;
            remainder_ -= denominator_;
        }
    }

private:
    std::int64_t row_ = 0, endRow_ = 0;
    std::int64_t column_ = 0, remainder_ = 0, denominator_ = 1;
    std::int64_t stepColumns_ = 0, stepRemainder_ = 0;
};

// The pixels of a polygon edge's one-pixel outline, both ends included, the
// same whichever end comes first: along the longer axis (x when the two are
// equal) one pixel per column (row) from the left (top) end to the right
// (bottom) end; across it, the pixel under the segment from corner a to
// corner b at the middle of the column, or, where the line falls, at the
// column's near side; every vertex has its pixel, so no corner of an
// outline is missing. All of it in exact integer arithmetic. Only the part
// on a width x height surface is visited.
class TLinePixels {
public:
    // False when no pixel of the line lies on the surface.
    bool Start(TPoint a, TPoint b, int width, int height);

    std::int64_t X() const { return alongX_ ? major_ : minor_; }
    std::int64_t Y() const { return alongX_ ? minor_ : major_; }
    bool Done() const { return left_ < 0; }
    void Advance()
    {
        --left_;
        ++major_;
        remainder_ += minorDelta_;
        if (remainder_ >= denominator_) {
            minor_ += minorStep_;
            remainder_ -= denominator_;
        }
    }

private:
    bool alongX_ = true;
    std::int64_t major_ = 0, minor_ = 0;
    std::int64_t minorStep_ = 1;
    std::int64_t remainder_ = 0, minorDelta_ = 0, denominator_ = 1;
    std::int64_t left_ = -1; // steps still to take after this pixel
};
