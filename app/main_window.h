#pragma once

#include "button.h"
#include "form.h"
#include "region.h"

#include <cstdint>

// The program's one window: a wide button that draws the map, and the keys
// a, d, w and s that pan it once it is drawn.
class TForm1 : public TForm {
public:
    TForm1();

    TButton* Button1 = nullptr;

    void FormCreate();
    void Button1Click();
    void FormKeyPress(char& key);
};

inline constexpr std::int32_t InitialOffset = 250;
inline constexpr std::int32_t PanStep = 10;

extern TForm1* Form1;
extern TRegionTable Regions;
// A map point (X, Y) is drawn at (X - OffsetX, Y - OffsetY).
extern std::int32_t OffsetX;
extern std::int32_t OffsetY;
