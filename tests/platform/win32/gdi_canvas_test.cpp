#include "backend/system.h"
#include "platform/error_report.h"
#include "tests/support/dib_canvas.h"
#include "tests/support/thread_cpu_time.h"
#include "text/caption_text.h"
#include "win32/wide_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>

namespace {

constexpr COLORREF Background = RGB(0, 255, 0);
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Black = RGB(0, 0, 0);
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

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
    // The smallest rectangle holding every pixel that is not background.
    RECT Touched()
    {
        RECT box{surface.Size().cx, surface.Size().cy, -1, -1};
        for (int y = 0; y < surface.Size().cy; ++y)
            for (int x = 0; x < surface.Size().cx; ++x)
                if (At(x, y) != Background)
                    box = {std::min(box.left, LONG{x}), std::min(box.top, LONG{y}), std::max(box.right, LONG{x}),
                           std::max(box.bottom, LONG{y})};
        return box;
    }
    bool Everywhere(COLORREF colour)
    {
        for (int y = 0; y < surface.Size().cy; ++y)
            for (int x = 0; x < surface.Size().cx; ++x)
                if (At(x, y) != colour) return false;
        return true;
    }

    TDibCanvas canvas;
    TDibSurface& surface;
};

TEST_F(GdiCanvas, WindowFontGivesTextHeight13)
{
    EXPECT_EQ(canvas.TextHeight("0"), 13);
}

TEST_F(GdiCanvas, EllipseCoversExactlyItsBoxLessTheRightAndBottomEdges)
{
    canvas.Brush.SetColor(clRed);
    canvas.Ellipse(10, 20, 23, 33);
    const RECT box = Touched();
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.top, 20);
    EXPECT_EQ(box.right, 22);
    EXPECT_EQ(box.bottom, 32);
    EXPECT_EQ(At(16, 26), Red);
    EXPECT_EQ(At(10, 26), Black);
}

TEST_F(GdiCanvas, BoxesWhoseCornersWrappedRoundDrawNothing)
{
    canvas.Brush.SetColor(clRed);
    canvas.Ellipse(Max32 - 5, 10, Min32 + 5, 20);
    canvas.Ellipse(10, Max32 - 5, 20, Min32 + 5);
    EXPECT_EQ(Touched().right, -1);
}

TEST_F(GdiCanvas, FiguresFarLargerThanTheSurfaceFillItQuickly)
{
    const auto start = ThreadCpuTime();
    canvas.Brush.SetColor(clRed);
    canvas.Polygon(std::vector<TPoint>{{Min32, Min32}, {Max32, Min32}, {Max32, Max32}, {Min32, Max32}});
    EXPECT_TRUE(Everywhere(Red));
    canvas.Brush.SetColor(clWhite);
    canvas.Ellipse(-(1 << 30), -(1 << 30), 1 << 30, 1 << 30);
    EXPECT_TRUE(Everywhere(RGB(255, 255, 255)));
    // Work that grew with the figures' size would take hours.
    EXPECT_LT(ThreadCpuTime() - start, std::chrono::seconds(10));
}

TEST_F(GdiCanvas, EdgeFromFarAwayIsDrawnWhereItCrossesTheSurface)
{
    canvas.Brush.SetColor(clRed);
    // The vertical edge x = 100 of a triangle reaching far up and left.
    canvas.Polygon(std::vector<TPoint>{{100, 70}, {100, Min32}, {Min32, 70}});
    EXPECT_EQ(At(100, 40), Black);
    EXPECT_EQ(At(99, 40), Red);
    EXPECT_EQ(At(101, 40), Background);
}

TEST_F(GdiCanvas, PolygonIsFilledEvenOddAndOutlined)
{
    canvas.Brush.SetColor(clRed);
    // A square and, in the same outline, a square inside it: by the
    // even-odd rule the inner one is a hole.
    canvas.Polygon(std::vector<TPoint>{
        {10, 10}, {70, 10}, {70, 70}, {10, 70}, {10, 10}, {30, 30}, {50, 30}, {50, 50}, {30, 50}, {30, 30}});
    EXPECT_EQ(At(20, 40), Red);
    EXPECT_EQ(At(40, 40), Background);
    EXPECT_EQ(At(60, 60), Red);
    EXPECT_EQ(At(10, 40), Black);
    EXPECT_EQ(At(30, 40), Black);
}

TEST_F(GdiCanvas, CaptionOnAClearBrushChangesOnlyGlyphs)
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

TEST_F(GdiCanvas, CaptionOnASolidBrushFillsItsCellAndUtf8ReadsAsWindows1251)
{
    canvas.Brush.SetColor(clWhite);
    canvas.TextOut(10, 10, "Ардатовский");
    const RECT utf8 = Touched();
    EXPECT_EQ(At(10, 10), RGB(255, 255, 255));
    EXPECT_EQ(utf8.top, 10);
    EXPECT_EQ(utf8.bottom, 22); // the cell's 13 rows
    ClearToBackground(surface);
    canvas.TextOut(10, 10, "\xC0\xF0\xE4\xE0\xF2\xEE\xE2\xF1\xEA\xE8\xE9");
    const RECT cp1251 = Touched();
    EXPECT_EQ(cp1251.right, utf8.right);
}

TEST_F(GdiCanvas, TextFarOutsideDrawsNothing)
{
    canvas.Brush.SetColor(clWhite);
    for (const auto& [x, y] : {std::pair{Min32, 10}, std::pair{Max32, 10}, std::pair{10, Min32}, std::pair{10, Max32}})
        canvas.TextOut(x, y, "Far");
    EXPECT_EQ(Touched().right, -1);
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
    if (GetEnvironmentVariableW(L"DISPLAY", nullptr, 0) == 0) GTEST_SKIP() << "needs a display";
    std::wstring shown;
    std::thread reader([&] {
        for (int attempt = 0; attempt < 400; ++attempt) {
            const HWND box = FindWindowW(L"#32770", L"Title");
            if (box != nullptr) {
                wchar_t text[128] = {};
                GetDlgItemTextW(box, 0xFFFF, text, 128); // the box's text control
                shown = text;
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                return;
            }
            Sleep(25);
        }
    });
    ThisBackend().ShowErrorBox({"Title", "File not found."});
    reader.join();
    EXPECT_EQ(shown, L"File not found.");
}

} // namespace
