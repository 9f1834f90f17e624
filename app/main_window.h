#pragma once

#include "platform/button.h"
#include "platform/form.h"
#include "region/region.h"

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
// Filled once, by FormCreate, and from then on only read: the handlers and
// DrawMap see it as const. The form's canvas keeps the regions' own points
// rather than copies of them, so the table outlives every form.
extern const TRegionTable& Regions;
// Releases the table, as the module's end does when the program ends; the
// window that drew it is gone first.
void ReleaseRegions();
// A map point (X, Y) is drawn at (X - OffsetX, Y - OffsetY).
extern std::int32_t OffsetX;
extern std::int32_t OffsetY;
