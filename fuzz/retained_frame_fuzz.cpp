// Arbitrary sequences of frames as a form's handlers make them, pans by any
// vector among them, through the retained frame onto a small surface: at
// every present the surface holds exactly what drawing each call at once
// gives, and no pixel outside what the present says it changes is written.
#include "frame/retained_frame.h"
#include "tests/support/grid_target.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace {

constexpr std::uint32_t Sentinel = 0xDEADBEEF;

// Outside the damage the surface must keep what it had: the pixels there
// are the at-once drawing's both before the present and after it. Checked
// pixel by pixel on every present, with no allocation: this and the grid
// are left out of the coverage tracing (not_explored.txt), and so cost no
// more than the frame's own work.
void PresentAndCheck(TRetainedFrame& frame, TGridTarget& retained, const TGridTarget& atOnce)
{
    constexpr int Width = TGridTarget::Width, Height = TGridTarget::Height;
    const TRetainedFrame::TDamage damage = frame.PendingDamage();
    // The columns [first, last) of row y that the area covers, cut to the grid.
    const auto columns = [](const TSurfaceRect& area, int y) {
        if (y < area.Top || y >= area.Bottom) return std::pair{0, 0};
        return std::pair{static_cast<int>(std::clamp<std::int64_t>(area.Left, 0, Width)),
                         static_cast<int>(std::clamp<std::int64_t>(area.Right, 0, Width))};
    };
    // Whether each pixel lies outside the damage, row by row.
    static std::array<bool, Width * Height> outside;
    for (int y = 0; y < Height; ++y) {
        const auto [clearedFrom, clearedTo] = columns(damage.Cleared, y);
        const auto [drawnFrom, drawnTo] = columns(damage.Drawn, y);
        for (int x = 0; x < Width; ++x)
            outside[y * Width + x] = (x < clearedFrom || x >= clearedTo) && (x < drawnFrom || x >= drawnTo);
    }
    static std::array<std::uint32_t, Width * Height> before;
    std::copy(retained.Pixels.begin(), retained.Pixels.end(), before.begin());
    for (std::size_t i = 0; i < before.size(); ++i)
        if (outside[i]) retained.Pixels[i] = Sentinel;
    frame.Present();
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!outside[i]) continue;
        if (retained.Pixels[i] != Sentinel) __builtin_trap();
        retained.Pixels[i] = before[i];
    }
    if (retained.Pixels != atOnce.Pixels) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    TGridTarget retained, atOnce;
    TRetainedFrame frame(retained);
    std::int32_t ox = input.ConsumeIntegral<std::int32_t>(), oy = input.ConsumeIntegral<std::int32_t>();
    // Enough frames for every kind to follow every other; more only slow
    // the fuzzer down.
    for (int steps = 0; steps < 24 && input.remaining_bytes() > 0; ++steps) {
        switch (input.ConsumeIntegralInRange(0, 7)) {
        case 0:
        case 1: { // a pan: the offset moves, by a step or anywhere
            const bool step = input.ConsumeBool();
            ox = step
                     ? static_cast<std::int32_t>(static_cast<std::uint32_t>(ox) + input.ConsumeIntegralInRange(-90, 90))
                     : input.ConsumeIntegral<std::int32_t>();
            oy = step
                     ? static_cast<std::int32_t>(static_cast<std::uint32_t>(oy) + input.ConsumeIntegralInRange(-90, 90))
                     : oy;
            [[fallthrough]];
        }
        case 2: { // the map drawn again, maybe changed
            const int variant = input.ConsumeIntegralInRange(0, 2);
            frame.Clear();
            atOnce.FillBackground(atOnce.Extent());
            DrawSmallMap(frame.Canvas(), ox, oy, variant);
            DrawSmallMap(atOnce, ox, oy, variant);
            break;
        }
        case 3: { // an area cleared, or drawing on top
            const TSurfaceRect area{input.ConsumeIntegralInRange(-10, 70), input.ConsumeIntegralInRange(-10, 50),
                                    input.ConsumeIntegralInRange(-10, 70), input.ConsumeIntegralInRange(-10, 50)};
            frame.ClearArea(area);
            atOnce.FillBackground(area);
            break;
        }
        case 4: {
            const std::int32_t x = input.ConsumeIntegral<std::int32_t>() % 80,
                               y = input.ConsumeIntegral<std::int32_t>() % 60;
            frame.Canvas().Brush.SetColor(clRed);
            atOnce.Brush.SetColor(clRed);
            frame.Canvas().Ellipse(x, y, x + 5, y + 5);
            atOnce.Ellipse(x, y, x + 5, y + 5);
            break;
        }
        case 5: // a new background or font, after what was drawn is presented
            PresentAndCheck(frame, retained, atOnce);
            if (input.ConsumeBool()) {
                frame.HoldWhole();
                retained.background = atOnce.background = input.ConsumeIntegral<std::uint8_t>();
            } else {
                retained.glyphWidth = atOnce.glyphWidth = input.ConsumeIntegralInRange(1, 3);
                frame.SurfaceChanged();
            }
            break;
        default: PresentAndCheck(frame, retained, atOnce); break;
        }
    }
    PresentAndCheck(frame, retained, atOnce);
    return 0;
}
