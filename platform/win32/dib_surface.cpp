#include "dib_surface.h"

#include "ellipse_fill.h"
#include "surface_growth.h"

#include <algorithm>
#include <new>
#include <stdexcept>

TDibSurface::TDibSurface(SIZE initialSize, std::uint32_t background)
    : dc_(CreateCompatibleDC(nullptr)),
      size_{std::max<LONG>(initialSize.cx, 1), std::max<LONG>(initialSize.cy, 1)},
      background_(background)
{
    if (dc_ == nullptr) throw std::runtime_error("Error creating window device context");
    try {
        bitmap_ = MakeBitmap(size_, bits_);
    } catch (...) {
        DeleteDC(dc_);
        throw;
    }
    original_ = SelectObject(dc_, bitmap_);
    Clear();
}

TDibSurface::~TDibSurface()
{
    SelectObject(dc_, original_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

HBITMAP TDibSurface::MakeBitmap(SIZE size, std::uint32_t*& bits)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy; // rows top to bottom
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* memory = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
    if (bitmap == nullptr) throw std::bad_alloc();
    bits = static_cast<std::uint32_t*>(memory);
    return bitmap;
}

TPixelSurface TDibSurface::Rows()
{
    GdiFlush();
    return {bits_, static_cast<int>(size_.cx), static_cast<int>(size_.cy), size_.cx};
}

void TDibSurface::GrowToCover(SIZE size)
{
    const SIZE grown{std::max(size_.cx, size.cx), std::max(size_.cy, size.cy)};
    if (grown.cx == size_.cx && grown.cy == size_.cy) return;
    std::uint32_t* bits = nullptr;
    const HBITMAP larger = MakeBitmap(grown, bits);
    CopyIntoGrown(Rows(), {bits, static_cast<int>(grown.cx), static_cast<int>(grown.cy), grown.cx}, background_);
    SelectObject(dc_, larger);
    DeleteObject(bitmap_);
    bitmap_ = larger;
    bits_ = bits;
    size_ = grown;
}

void TDibSurface::Clear()
{
    FillArea(Rows(), 0, 0, size_.cx, size_.cy, background_);
}

void TDibSurface::PaintOnto(HDC target, const RECT& area) const
{
    BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, dc_, area.left, area.top,
           SRCCOPY);
}

std::uint32_t DibPixel(COLORREF colour)
{
    return std::uint32_t{GetRValue(colour)} << 16 | std::uint32_t{GetGValue(colour)} << 8 | GetBValue(colour);
}
