#include "backend/system.h"
#include "platform/error_report.h"
#include "tests/support/dib_canvas.h"
#include "text/caption_text.h"
#include "win32/wide_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>

namespace {

constexpr COLORREF Background = RGB(0, 255, 0);
constexpr COLORREF Red = RGB(255, 0, 0);

// The pixel canvas on a DIB section with GDI's glyphs, as the Windows form
// draws.
class GdiCanvas : public ::testing::Test {
protected:
    GdiCanvas() : canvas({120, 80}, Background), surface(canvas.Surface) {}

    COLORREF At(int x, int y)
    {
        GdiFlush();
        return GetPixel(surface.Dc(), x, y);
    }

    TDibCanvas canvas;
    // Refers into the canvas, so it must stay declared after it.
    TDibSurface& surface;
};

// GDI writes a caption's glyphs on a clear brush in the text colour alone,
// with no blend into what lies below.
TEST_F(GdiCanvas, CaptionGlyphsOnAClearBrushAreTheTextColourAlone)
{
    canvas.Brush.SetColor(clRed);
    canvas.Polygon(std::vector<TPoint>{{-5, -5}, {200, -5}, {200, 200}, {-5, 200}});
    canvas.Brush.SetStyle(bsClear);
    canvas.TextOut(10, 10, "\xC0\xF0\xE4\xE0\xF2\xEE\xE2\xF1\xEA\xE8\xE9"); // Windows-1251
    int glyphPixels = 0;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 120; ++x) {
            const COLORREF c = At(x, y);
            EXPECT_TRUE(c == Red || c == GetSysColor(COLOR_WINDOWTEXT)) << x << "," << y;
            glyphPixels += c != Red;
        }
    }
    EXPECT_GT(glyphPixels, 20);
}

// Captions are blended from kept ink; under Wine, as on Windows with its
// bitmap "MS Sans Serif", that ink gives GDI's own TextOut pixels in the
// font that writes each caption, on any background.
TEST(GdiGlyphs, KeptInkGivesThePixelsOfGdisTextOut)
{
    TDibCanvasParts byGdi({400, 60}, 0), byInk({400, 60}, 0);
    ASSERT_TRUE(byInk.Glyphs.CaptionPath() == TCaptionPath::KeptInk);
    for (TDibSurface* s : {&byGdi.Surface, &byInk.Surface}) {
        const TPixelSurface rows = s->Rows();
        for (int y = 0; y < rows.Height; ++y)
            for (int x = 0; x < rows.Width; ++x)
                rows.Row(y)[x] = static_cast<std::uint32_t>(x * 2654435761U ^ y * 40503U) & 0xFFFFFF;
    }
    SetTextColor(byGdi.Surface.Dc(), GetSysColor(COLOR_WINDOWTEXT));
    SetBkMode(byGdi.Surface.Dc(), TRANSPARENT);
    int y = -5;
    for (const char* caption :
         {"Ардатовский", "Большеберезниковский", "Ельниковский", "Зубово-Полянский",
          "\xD0\xF3\xE7\xE0\xE5\xE2\xF1\xEA\xE8\xE9", "Темниковский", "Wy Ag0 fj", "г. Саранск"}) {
        const std::wstring wide = ToWide(CaptionToText(caption));
        SelectObject(byGdi.Surface.Dc(), byGdi.Fonts.For(wide));
        TextOutW(byGdi.Surface.Dc(), -3, y, wide.c_str(), static_cast<int>(wide.size()));
        BlendInk(byInk.Glyphs.Rasterize(caption).Ink, -3, y, byInk.Surface.Rows());
        y += 7;
    }
    const TPixelSurface a = byGdi.Surface.Rows(), b = byInk.Surface.Rows();
    for (int row = 0; row < a.Height; ++row)
        for (int x = 0; x < a.Width; ++x)
            ASSERT_EQ(a.Row(row)[x] & 0xFFFFFF, b.Row(row)[x] & 0xFFFFFF) << x << "," << row;
}

// The stop box shows the text under the title, and waits for its OK.
TEST(ErrorBox, ShowsTheMessageUnderTheTitle)
{
    // With no buffer the call returns the size needed, or 0 when the variable is not set.
    if (GetEnvironmentVariableW(L"DISPLAY", nullptr, 0) == 0) GTEST_SKIP() << "needs a display";
    std::wstring shown;
    std::thread reader([&] {
        // 400 attempts 25 ms apart give the box about 10 seconds to appear.
        for (int attempt = 0; attempt < 400; ++attempt) {
            // "#32770" is the window class of Windows dialog boxes.
            const HWND box = FindWindowW(L"#32770", L"Title");
            if (box != nullptr) {
                wchar_t text[128] = {};
                GetDlgItemTextW(box, 0xFFFF, text, 128); // the box's text control
                shown = text;
                // Posted once the text has been copied, this acts as a click on OK and lets
                // ShowErrorBox return.
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                return;
            }
            Sleep(25);
        }
    });
    ThisBackend().ShowErrorBox({"Title", "File not found."});
    // The reader writes to shown, so it must have finished before the text is compared.
    reader.join();
    EXPECT_EQ(shown, L"File not found.");
}

} // namespace
