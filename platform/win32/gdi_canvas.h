#pragma once

#include "draw_target.h"

#include "win32_api.h"
#include <vector>

// The canvas on a GDI device context: the form's retained bitmap. The pen
// is black, one pixel; a solid brush fills, a clear one leaves the inside
// alone. Figures reaching far past the surface are cut to it first, so any
// 32-bit coordinate draws, in time bound by the visible part.
class TGdiCanvas final : public TDrawTarget {
public:
    TGdiCanvas() = default;
    TGdiCanvas(const TGdiCanvas&) = delete;
    TGdiCanvas& operator=(const TGdiCanvas&) = delete;
    ~TGdiCanvas() override;

    // The device context and the size of its surface; neither is owned.
    void Attach(HDC dc, SIZE surface);
    // Not owned; must outlive its use here.
    void SetFont(HFONT font);
    void SetBackground(COLORREF color) { background_ = color; }

    void Polygon(std::span<const TPoint> points) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    int TextHeight(std::string_view text) override;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    TSurfaceRect Extent() const override { return {0, 0, surface_.cx, surface_.cy}; }
    void FillBackground(const TSurfaceRect& area) override;
    TSurfaceRect TextBounds(std::int32_t x, std::int32_t y, std::string_view text, TBrushStyle style) override;

private:
    void SelectPenAndBrush();
    HBRUSH SolidBrush(COLORREF color);
    void EllipseByRows(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

    HDC dc_ = nullptr;
    SIZE surface_{0, 0};
    HFONT font_ = nullptr;
    HBRUSH solid_ = nullptr;
    COLORREF solidColor_ = 0;
    COLORREF background_ = 0;
    std::vector<TPoint> clipped_;
    std::vector<POINT> gdiPoints_;
};
