/*
 * Draws polygons, ellipses and text with GDI on an attached device context, and draws nothing
 * while there is none. Figures that reach too far are cut down first: polygons are clipped to a
 * box just outside the surface, and huge ellipses are filled run by run. One solid brush is cached
 * between figures, and the point vectors are members so that their storage is reused.
 */
#include "gdi_canvas.h"

#include "caption_text.h"
#include "ellipse_rows.h"
#include "polygon_clip.h"
#include "wide_text.h"
#include "win32_colors.h"

#include <algorithm>

namespace {

// Well inside what GDI takes (2^27) and far beyond any surface.
constexpr std::int64_t GdiCoordinateLimit = std::int64_t{1} << 26;
// The sides of the cut lie this far outside the surface, so their outline
// is never seen.
constexpr std::int32_t ClipMargin = 2;

bool WithinGdiLimit(std::int64_t v)
{
    return v > -GdiCoordinateLimit && v < GdiCoordinateLimit;
}

} // namespace

TGdiCanvas::~TGdiCanvas()
{
    if (solid_ != nullptr) DeleteObject(solid_);
}

void TGdiCanvas::Attach(HDC dc, SIZE surface)
{
    dc_ = dc;
    surface_ = surface;
    // ALTERNATE is the even-odd rule: an area enclosed twice stays unfilled.
    SetPolyFillMode(dc_, ALTERNATE);
    // A font set before there was a context is selected now.
    if (font_ != nullptr) SelectObject(dc_, font_);
}

void TGdiCanvas::SetFont(HFONT font)
{
    font_ = font;
    if (dc_ != nullptr) SelectObject(dc_, font_);
}

HBRUSH TGdiCanvas::SolidBrush(COLORREF color)
{
    if (solid_ == nullptr || color != solidColor_) {
        // GDI does not delete a brush that is still selected, so a stock brush takes its place
        // first; selecting the new one is left to the caller.
        SelectObject(dc_, GetStockObject(NULL_BRUSH));
        if (solid_ != nullptr) DeleteObject(solid_);
        solid_ = CreateSolidBrush(color);
        solidColor_ = color;
    }
    return solid_;
}

void TGdiCanvas::SelectPenAndBrush()
{
    SelectObject(dc_, GetStockObject(BLACK_PEN));
    if (Brush.Style() == bsSolid)
        SelectObject(dc_, SolidBrush(ToColorRef(Brush.Color())));
    else
        SelectObject(dc_, GetStockObject(NULL_BRUSH));
}

void TGdiCanvas::Polygon(std::span<const TPoint> points)
{
    if (points.empty() || dc_ == nullptr) return;
    // For a surface 800 wide the box runs from -2 to 801 inclusive, while the pixels run from 0 to
    // 799.
    const TClipBox box{-ClipMargin, -ClipMargin, surface_.cx - 1 + ClipMargin, surface_.cy - 1 + ClipMargin};
    const bool inside = std::all_of(points.begin(), points.end(), [&](const TPoint& p) {
        return p.X >= box.Left && p.X <= box.Right && p.Y >= box.Top && p.Y <= box.Bottom;
    });
    std::span<const TPoint> drawn = points;
    if (!inside) {
        ClipPolygon(points, box, clipped_);
        if (clipped_.empty()) return;
        drawn = clipped_;
    }
    gdiPoints_.resize(drawn.size());
    std::transform(drawn.begin(), drawn.end(), gdiPoints_.begin(), [](const TPoint& p) { return POINT{p.X, p.Y}; });
    SelectPenAndBrush();
    // GDI's Polygon takes an int count; the loader bounds the vertices well below it.
    ::Polygon(dc_, gdiPoints_.data(), static_cast<int>(gdiPoints_.size()));
}

void TGdiCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    if (dc_ == nullptr || x1 > x2 || y1 > y2) return; // a box whose corners wrapped round
    // The right and bottom edges are exclusive, so a box with x2 = 0 ends just left of column 0.
    if (x2 <= 0 || y2 <= 0 || x1 >= surface_.cx || y1 >= surface_.cy) return;
    if (!WithinGdiLimit(x1) || !WithinGdiLimit(x2) || !WithinGdiLimit(y1) || !WithinGdiLimit(y2)) {
        EllipseByRows(x1, y1, x2, y2);
        return;
    }
    SelectPenAndBrush();
    ::Ellipse(dc_, x1, y1, x2, y2);
}

// Only for boxes far larger than any surface: their visible rows, run by run.
void TGdiCanvas::EllipseByRows(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    const HBRUSH outline = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    // Null stands for a clear inside, whose runs are then skipped below.
    const HBRUSH fill = Brush.Style() == bsSolid ? SolidBrush(ToColorRef(Brush.Color())) : nullptr;
    TEllipseRows(x1, y1, x2, y2)
        .ForEachVisibleRun(surface_.cx, surface_.cy,
                           [&](std::int64_t y, std::int64_t left, std::int64_t right, TEllipseRows::TPart part) {
                               const HBRUSH brush = part == TEllipseRows::TPart::Inside ? fill : outline;
                               if (brush == nullptr) return;
                               // Runs include their right pixel but FillRect leaves it out, so a
                               // run from 3 to 5 becomes 3 to 6.
                               const RECT r{static_cast<LONG>(left), static_cast<LONG>(y), static_cast<LONG>(right + 1),
                                            static_cast<LONG>(y + 1)};
                               FillRect(dc_, &r, brush);
                           });
}

void TGdiCanvas::FillBackground(const TSurfaceRect& area)
{
    // Cut to the surface first, so that the 64-bit edges fit a LONG.
    const TSurfaceRect visible = Intersection(area, Extent());
    if (dc_ == nullptr || visible.Empty()) return;
    FillWithColour(dc_,
                   RECT{static_cast<LONG>(visible.Left), static_cast<LONG>(visible.Top),
                        static_cast<LONG>(visible.Right), static_cast<LONG>(visible.Bottom)},
                   background_);
}

// The cell, widened by its height on every side for glyphs that reach past
// their advances.
TSurfaceRect TGdiCanvas::TextBounds(std::int32_t x, std::int32_t y, std::string_view text, TBrushStyle /*style*/)
{
    const std::int64_t height = TextHeight(text);
    const std::wstring wide = ToWide(CaptionToText(text));
    SIZE extent{0, 0};
    if (dc_ != nullptr) GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &extent);
    // With height 16 and extent 40, text at (100, 50) gives (84, 34) to (156, 82).
    return {x - height, y - height, x + std::int64_t{extent.cx} + height, y + 2 * height};
}

int TGdiCanvas::TextHeight(std::string_view /*text*/)
{
    TEXTMETRICW metrics{};
    // Zero when no context is attached or the metrics cannot be read.
    if (dc_ == nullptr || !GetTextMetricsW(dc_, &metrics)) return 0;
    return metrics.tmHeight;
}

void TGdiCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    if (text.empty() || dc_ == nullptr) return;
    // Held in 64 bits, since y plus the height could overflow 32.
    const std::int64_t height = TextHeight(text);
    // No caption of 255 characters is anywhere near the limit wide.
    if (y >= surface_.cy || std::int64_t{y} + height <= 0 || x >= surface_.cx || !WithinGdiLimit(x)) return;
    const std::wstring wide = ToWide(CaptionToText(text));
    SetTextColor(dc_, ToColorRef(clWindowText));
    // TA_NOUPDATECP makes TextOutW use x and y rather than the context's current position.
    SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    if (Brush.Style() == bsSolid) {
        // OPAQUE makes GDI fill the cell behind the glyphs with the brush colour.
        SetBkMode(dc_, OPAQUE);
        SetBkColor(dc_, ToColorRef(Brush.Color()));
    } else {
        SetBkMode(dc_, TRANSPARENT);
    }
    TextOutW(dc_, x, y, wide.c_str(), static_cast<int>(wide.size()));
}
