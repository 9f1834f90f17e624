/*
 * Backs the growing surface with a DIB section selected into a memory device context, so GDI calls
 * and direct pixel writes reach the same memory. MakeRows creates the larger bitmap beside the
 * current one, and UseNewRows then swaps it in and frees the old.
 */
#include "win32/dib_surface.h"

#include <algorithm>
#include <new>
#include <stdexcept>

// Made at once: GDI writes on its device context, which needs a bitmap.
TDibSurface::TDibSurface(SIZE initialSize, std::uint32_t background)
    : TGrowingSurface(background), dc_(CreateCompatibleDC(nullptr))
{
    if (dc_ == nullptr) throw std::runtime_error("Error creating window device context");
    GrowToCover(initialSize.cx, initialSize.cy);
    try {
        Rows();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the context is
        // released here.
        DeleteDC(dc_);
        throw;
    }
}

TDibSurface::~TDibSurface()
{
    // GDI does not delete a bitmap while it is selected, so the context's first bitmap goes back
    // in beforehand.
    SelectObject(dc_, original_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

TPixelSurface TDibSurface::MakeRows(int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // rows top to bottom
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* memory = nullptr;
    next_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
    if (next_ == nullptr) throw std::bad_alloc();
    return {static_cast<std::uint32_t*>(memory), width, height, width};
}

void TDibSurface::UseNewRows()
{
    const HGDIOBJ previous = SelectObject(dc_, next_);
    if (original_ == nullptr) original_ = previous;
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
    bitmap_ = next_;
    next_ = nullptr;
}

void TDibSurface::PaintOnto(HDC target, const RECT& area) const
{
    BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, dc_, area.left, area.top,
           SRCCOPY);
}

std::uint32_t DibPixel(COLORREF colour)
{
    // Red and blue trade places: RGB(0x12, 0x34, 0x56) is 0x00563412 to GDI and 0x00123456 here.
    return std::uint32_t{GetRValue(colour)} << 16 | std::uint32_t{GetGValue(colour)} << 8 | GetBValue(colour);
}
