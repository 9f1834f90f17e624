#pragma once

#include "canvas/canvas.h"

#include <random>
#include <vector>

// One random call (a polygon of 1 to 7 points, a marker's disc or a caption,
// with a random brush) made alike on two canvases, its coordinates from
// `low` to `high`.
inline void RandomCanvasCall(std::mt19937& random, TCanvas& a, TCanvas& b, int low, int high)
{
    static const char* const captions[] = {"Ардатовский", "\xC0\xF0\xE4\xE0\xF2\xEE\xE2", "Wy", "0"};
    std::uniform_int_distribution<int> coordinate(low, high), pick(0, 3);
    const TColor colours[] = {clWhite, clRed, clBlack, clTeal};
    const TColor colour = colours[pick(random)];
    const bool clear = pick(random) == 0;
    const int kind = pick(random);
    std::vector<TPoint> points(static_cast<std::size_t>(1 + pick(random) * 2));
    for (TPoint& p : points) p = {coordinate(random), coordinate(random)};
    for (TCanvas* canvas : {&a, &b}) {
        canvas->Brush.SetColor(colour);
        if (clear) canvas->Brush.SetStyle(bsClear);
        switch (kind) {
        case 0: canvas->Polygon(points); break;
        case 1: canvas->Ellipse(points[0].X, points[0].Y, points[0].X + 13, points[0].Y + 13); break;
        default: canvas->TextOut(points[0].X, points[0].Y, captions[points.size() % 4]); break;
        }
    }
}
