#include "dib_surface.h"

#include "win32_colors.h"

#include <algorithm>
#include <new>
#include <stdexcept>

TDibSurface::TDibSurface(SIZE initialSize, COLORREF background)
    : dc_(CreateCompatibleDC(nullptr)),
      size_{std::max<LONG>(initialSize.cx, 1), std::max<LONG>(initialSize.cy, 1)},
      background_(background)
{
    if (dc_ == nullptr) throw std::runtime_error("Error creating window device context");
    try {
        bitmap_ = MakeBitmap(size_);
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

HBITMAP TDibSurface::MakeBitmap(SIZE size)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy; // rows top to bottom
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) throw std::bad_alloc();
    return bitmap;
}

void TDibSurface::GrowToCover(SIZE size)
{
    const SIZE grown{std::max(size_.cx, size.cx), std::max(size_.cy, size.cy)};
    if (grown.cx == size_.cx && grown.cy == size_.cy) return;
    const HBITMAP larger = MakeBitmap(grown);
    const HDC copy = CreateCompatibleDC(dc_);
    const HGDIOBJ previous = SelectObject(copy, larger);
    FillWithColour(copy, RECT{0, 0, grown.cx, grown.cy}, background_);
    BitBlt(copy, 0, 0, size_.cx, size_.cy, dc_, 0, 0, SRCCOPY);
    SelectObject(copy, previous);
    DeleteDC(copy);
    SelectObject(dc_, larger);
    DeleteObject(bitmap_);
    bitmap_ = larger;
    size_ = grown;
}

void TDibSurface::Clear()
{
    Clear(RECT{0, 0, size_.cx, size_.cy});
}

void TDibSurface::Clear(const RECT& area)
{
    FillWithColour(dc_, area, background_);
}

void TDibSurface::PaintOnto(HDC target, const RECT& area) const
{
    BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, dc_, area.left, area.top,
           SRCCOPY);
}
