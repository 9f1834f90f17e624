#pragma once

#include "pixel/growing_surface.h"

#include "win32/win32_api.h"

#include <cstdint>

// What the window shows in its client area, kept in a bitmap (a DIB
// section in a memory device context) so that the map survives the window
// being covered, minimised or resized: drawing goes into the bitmap's rows,
// and painting the window only copies it. It counts in device pixels, is
// the size of the screen, and grows (keeping its pixels) when the client
// area outgrows it, never shrinks. Its pixels are GDI's: 0x00RRGGBB.
class TDibSurface final : public TGrowingSurface {
public:
    TDibSurface(SIZE initialSize, std::uint32_t background);
    TDibSurface(const TDibSurface&) = delete;
    TDibSurface& operator=(const TDibSurface&) = delete;
    ~TDibSurface() override;

    HDC Dc() const { return dc_; }
    SIZE Size() const { return {static_cast<LONG>(Extent().Right), static_cast<LONG>(Extent().Bottom)}; }

    // Copies the area, in client coordinates, onto the window's device context.
    void PaintOnto(HDC target, const RECT& area) const;

protected:
    TPixelSurface MakeRows(int width, int height) override;
    void UseNewRows() override;
    // GDI's own drawing on the device context is done first.
    void Flush() override { GdiFlush(); }

private:
    HDC dc_;
    HBITMAP bitmap_ = nullptr, next_ = nullptr;
    HGDIOBJ original_ = nullptr;
};

// A colour GDI names as 0x00BBGGRR, as one of the surface's pixels.
std::uint32_t DibPixel(COLORREF colour);
