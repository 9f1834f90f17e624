#include "raster/edge_walk.h"

#include "raster/wide_int.h"

#include <algorithm>
#include <utility>

namespace {

// Small enough that the quotient times the divisor stays in 64 bits too.
constexpr bool IsNarrow(TInt128 value)
{
    constexpr TInt128 Limit = TInt128{1} << 62;
    return value > -Limit && value < Limit;
}

// floor(n / d) and the remainder in [0, d), for 0 < d < 2^62; the quotient
// must fit in 64 bits.
void DivideFloor(TInt128 n, std::int64_t d, std::int64_t& quotient, std::int64_t& remainder)
{
    if (IsNarrow(n)) {
        const auto narrow = static_cast<std::int64_t>(n);
        quotient = FloorDiv(narrow, d);
        remainder = narrow - quotient * d;
        return;
    }
    const TInt128 q = FloorDiv(n, TInt128{d});
    quotient = static_cast<std::int64_t>(q);
    remainder = static_cast<std::int64_t>(n - q * d);
}

struct TStepRange {
    std::int64_t First;
    std::int64_t Last; // empty when First > Last
};

// The steps t in [0, n] at which k(t) = floor((2at + b) / 2n) lies in
// [low, high], for 0 <= a <= n and 0 <= b < 2n; k grows with t from 0 to a.
TStepRange StepsWithin(std::int64_t a, std::int64_t b, std::int64_t n, std::int64_t low, std::int64_t high)
{
    if (high < 0 || low > a) return {1, 0};
    TStepRange range{0, n};
    if (a == 0) return range;
    const TInt128 twoA = TInt128{2} * a;
    const TInt128 twoN = TInt128{2} * n;
    // k(t) >= low  <=>  2at + b >= 2n low
    if (low > 0) range.First = static_cast<std::int64_t>(CeilDiv(twoN * low - b, twoA));
    // k(t) <= high  <=>  2at + b < 2n (high + 1)
    if (high < a) range.Last = static_cast<std::int64_t>(CeilDiv(twoN * (high + 1) - b, twoA)) - 1;
    return range;
}

} // namespace

bool TEdgeRows::Start(TPoint a, TPoint b, int height)
{
    if (a.Y == b.Y) return false;
    if (a.Y > b.Y) std::swap(a, b);
    const std::int64_t x0 = a.X, y0 = a.Y;
    const std::int64_t dx = std::int64_t{b.X} - a.X, dy = std::int64_t{b.Y} - a.Y;
    row_ = std::max<std::int64_t>(y0, 0);
    endRow_ = std::min<std::int64_t>(b.Y, height);
    if (row_ >= endRow_) return false;

    denominator_ = 2 * dy;
    if (dy == 1) {
        column_ = (2 * x0 + 1 + dx) >> 1; // floor; the edge has this one row
        remainder_ = 0;
        stepColumns_ = stepRemainder_ = 0;
        return true;
    }
    // The crossing of row y, plus 1/2, is N(y) / 2dy with
    // N(y) = (2 x0 + 1) dy + dx (2 (y - y0) + 1); each row adds 2 dx.
    const TInt128 n = TInt128{2 * x0 + 1} * dy + TInt128{dx} * (2 * (row_ - y0) + 1);
    DivideFloor(n, denominator_, column_, remainder_);
    DivideFloor(TInt128{2} * dx, denominator_, stepColumns_, stepRemainder_);
    return true;
}

bool TLinePixels::Start(TPoint a, TPoint b, int width, int height)
{
    const std::int64_t dx = std::int64_t{b.X} - a.X, dy = std::int64_t{b.Y} - a.Y;
    alongX_ = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    // Walk from the left (top) end.
    if (alongX_ ? dx < 0 : dy < 0) std::swap(a, b);
    const std::int64_t majorStart = alongX_ ? a.X : a.Y, minorStart = alongX_ ? a.Y : a.X;
    const std::int64_t n = alongX_ ? std::int64_t{b.X} - a.X : std::int64_t{b.Y} - a.Y;
    const std::int64_t minorDelta = alongX_ ? std::int64_t{b.Y} - a.Y : std::int64_t{b.X} - a.X;
    const std::int64_t majorLength = alongX_ ? width : height, minorLength = alongX_ ? height : width;
    minorStep_ = minorDelta < 0 ? -1 : 1;
    const std::int64_t across = minorDelta * minorStep_;
    // Pixels across: minorStart + minorStep k(t), k(t) = floor((2 across t + bias) / 2n).
    // A rising line is taken at the column's middle, a falling one at its
    // near side; a rising line exactly on a row boundary takes the row above.
    const std::int64_t bias = minorDelta > 0 ? across - 1 : (minorDelta < 0 ? 2 * n - 2 : 0);

    TStepRange steps{std::max<std::int64_t>(0, -majorStart), std::min(n, majorLength - 1 - majorStart)};
    const TStepRange inRange = minorStep_ > 0
                                   ? StepsWithin(across, bias, n, -minorStart, minorLength - 1 - minorStart)
                                   : StepsWithin(across, bias, n, minorStart - (minorLength - 1), minorStart);
    steps.First = std::max(steps.First, inRange.First);
    steps.Last = std::min(steps.Last, inRange.Last);
    if (steps.First > steps.Last) return false;

    denominator_ = std::max<std::int64_t>(2 * n, 1);
    minorDelta_ = 2 * across;
    std::int64_t k = 0;
    DivideFloor(TInt128{minorDelta_} * steps.First + bias, denominator_, k, remainder_);
    major_ = majorStart + steps.First;
    minor_ = minorStart + minorStep_ * k;
    left_ = steps.Last - steps.First;
    return true;
}
