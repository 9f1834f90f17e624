/*
 * Holds pixels off the surface together with the move they were made under. TakeFrom or Draw makes
 * the picture, Covers tells whether it has an area under a later move, and CopyOnto then writes
 * that area. The difference between the two moves gives the place of the kept pixels now.
 */
#include "frame/kept_picture.h"

#include "frame/draw_list.h"
#include "frame/draw_target.h"

#include <algorithm>

bool TKeptPicture::Covers(const TSurfaceRect& area, const TMove& move) const
{
    if (area.Empty()) return true;
    // A picture of 0..100 made at move 5 lies at 20..120 once the move is 25.
    return kept_ && Within(area, Moved(area_, move - move_));
}

// Storage for the largest picture the frame keeps, taken once: a picture
// drawn again, anywhere, then needs none of its own. Pages never written
// cost no memory.
void TKeptPicture::Reserve(std::size_t pixels)
{
    if (pixels <= pixels_.capacity()) return;
    // Emptied first so that growing copies no old pixels; the picture is lost, so room is made
    // before a new one, not after.
    pixels_ = {};
    pixels_.reserve(pixels);
}

void TKeptPicture::Resize(const TSurfaceRect& area, const TMove& move)
{
    area_ = area;
    move_ = move;
    pixels_.resize(static_cast<std::size_t>(area.Empty() ? 0 : Width() * (area.Bottom - area.Top)));
    kept_ = true;
}

void TKeptPicture::TakeFrom(TDrawTarget& surface, const TSurfaceRect& area, const TMove& move)
{
    Resize(area, move);
    if (area.Empty()) return;
    const TPixelSurface rows = surface.Rows();
    const auto width = static_cast<std::size_t>(Width());
    for (std::int64_t y = area.Top; y < area.Bottom; ++y)
        std::copy_n(rows.Row(y) + area.Left, width, pixels_.data() + static_cast<std::size_t>(y - area.Top) * width);
}

bool TKeptPicture::Draw(TDrawTarget& surface, const TDrawList& list, const TSurfaceRect& area, const TMove& move)
{
    // Puts the area's corner at the picture's (0, 0): with a move of 10 and an area from -40, a
    // list point at -50 lands at 0.
    const TMove intoPicture{move.Dx - area.Left, move.Dy - area.Top};
    // Tested before Resize, so a refusal leaves the earlier picture as it was.
    if (!list.FitsMoved(intoPicture)) return false;
    Resize(area, move);
    if (area.Empty()) return true;
    const TPixelSurface rows{pixels_.data(), static_cast<int>(Width()), static_cast<int>(area.Bottom - area.Top),
                             static_cast<std::ptrdiff_t>(Width())};
    surface.UseRows(&rows);
    surface.FillBackground({0, 0, rows.Width, rows.Height});
    list.DrawOnto(surface, intoPicture);
    // The surface must let go of `rows` before it goes out of scope here.
    surface.UseRows(nullptr);
    return true;
}

void TKeptPicture::CopyOnto(TDrawTarget& surface, const TSurfaceRect& area, const TMove& move) const
{
    if (area.Empty()) return;
    const TSurfaceRect source = Moved(area_, move - move_);
    const TPixelSurface rows = surface.Rows();
    const std::int64_t width = Width();
    const auto count = static_cast<std::size_t>(area.Right - area.Left);
    for (std::int64_t y = area.Top; y < area.Bottom; ++y) {
        const std::uint32_t* from = pixels_.data() + (y - source.Top) * width + (area.Left - source.Left);
        std::copy_n(from, count, rows.Row(y) + area.Left);
    }
}
