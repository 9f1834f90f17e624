#pragma once

// Positions and sizes in a form's client units: pixels of the 96-dpi
// layout scaled by the form's client density.
struct TClientSize {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TClientSize&, const TClientSize&) = default;
};

struct TClientRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Right() const { return Left + Width; }  // exclusive
    int Bottom() const { return Top + Height; } // exclusive
    friend bool operator==(const TClientRect&, const TClientRect&) = default;
};

enum class TScrollAxis { Horizontal, Vertical };
