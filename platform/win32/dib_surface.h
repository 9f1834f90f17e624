#pragma once

#include "win32_api.h"

// What the window shows in its client area, kept in a bitmap (a DIB
// section in a memory device context) so that the map survives the window
// being covered, minimised or resized: drawing goes onto the bitmap at once,
// and painting the window only copies it. It counts in device pixels, is
// the size of the screen, and grows (keeping its pixels) when the client
// area outgrows it, never shrinks.
class TDibSurface {
public:
    TDibSurface(SIZE initialSize, COLORREF background);
    TDibSurface(const TDibSurface&) = delete;
    TDibSurface& operator=(const TDibSurface&) = delete;
    ~TDibSurface();

    HDC Dc() const { return dc_; }
    SIZE Size() const { return size_; }

    void SetBackground(COLORREF color) { background_ = color; }
    COLORREF Background() const { return background_; }

    void GrowToCover(SIZE size);
    void Clear();
    void Clear(const RECT& area);
    // Copies the area, in client coordinates, onto the window's device context.
    void PaintOnto(HDC target, const RECT& area) const;

private:
    HBITMAP MakeBitmap(SIZE size);

    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ original_ = nullptr;
    SIZE size_;
    COLORREF background_;
};
