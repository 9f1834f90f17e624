// The one canvas every system's form draws with, on plain rows: polygons,
// outlines, discs and the background are the same pixels in every build
// (g++ and clang, the sanitizers, mingw-w64 for Windows, emscripten for the
// web), in either channel order; captions are the glyph source's ink.

#include "frame/retained_frame.h"
#include "pixel/glyph_source.h"
#include "pixel/pixel_canvas.h"
#include "pixel/pixel_host.h"
#include "pixel/readable_palette.h"
#include "render/draw_map.h"

#include "tests/support/fixed_sequence.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Rows of pixels in memory, as a window system's surface.
class TMemoryRows final : public TPixelHost {
public:
    TMemoryRows(int width, int height, std::uint32_t fill)
        : width_(width), height_(height), pixels(static_cast<std::size_t>(width) * height, fill)
    {
    }
    TSurfaceRect Extent() const override { return {0, 0, width_, height_}; }
    TPixelSurface Rows() override { return {pixels.data(), width_, height_, width_}; }

    int width_, height_;
    std::vector<std::uint32_t> pixels;
};

// Every caption a 3 x 2 block of full ink at (1, 1) from its cell, 5 wide.
class TBlockGlyphs final : public TGlyphSource {
public:
    int CellHeight() override { return 4; }
    TCaptionPixels Rasterize(std::string_view) override
    {
        TCaptionPixels caption{4.5, {}, {1, 1, 4, 3}};
        for (int y = 1; y < 3; ++y)
            for (int x = 1; x < 4; ++x) caption.Ink.push_back({x, y, 0xFF000000});
        return caption;
    }
};

// Polygons with far points now and then, discs, clears and pans, through
// the frame as a form draws them.
std::uint64_t FrameHash(const TPixelPalette& palette)
{
    TMemoryRows rows(320, 240, palette.ButtonFace);
    TBlockGlyphs glyphs;
    TPixelCanvas canvas(rows, glyphs, palette);
    TRetainedFrame frame(canvas);
    TFixedSequence sequence(20261218);
    const TColor colours[] = {clWhite, clRed, clBlack, clTeal};
    for (int call = 0; call < 200; ++call) {
        TCanvas& c = frame.Canvas();
        c.Brush.SetColor(colours[sequence.Next(0, 3)]);
        if (sequence.Next(0, 4) == 0) c.Brush.SetStyle(bsClear);
        switch (sequence.Next(0, 9)) {
        case 0: frame.Clear(); break;
        case 1: frame.ClearArea({sequence.Next(-20, 300), sequence.Next(-20, 220), sequence.Next(0, 340), 200}); break;
        case 2: frame.Present(); break;
        case 3:
        case 4: {
            const std::int32_t x = sequence.Next(-10, 330), y = sequence.Next(-10, 250), r = sequence.Next(0, 12);
            c.Ellipse(x - r - 1, y - r - 1, x + r, y + r);
            break;
        }
        default: {
            std::vector<TPoint> points(static_cast<std::size_t>(sequence.Next(1, 40)));
            for (TPoint& p : points) {
                const bool far = sequence.Next(0, 25) == 0;
                p = far ? TPoint{sequence.Next(-2000000000, 2000000000), sequence.Next(-2000000000, 2000000000)}
                        : TPoint{sequence.Next(-60, 380), sequence.Next(-60, 300)};
            }
            c.Polygon(points);
        }
        }
    }
    frame.Present();
    return PixelsHash(rows.pixels);
}

TEST(PixelCanvas, EveryBuildDrawsTheSameFrameInEitherChannelOrder)
{
    const TPixelPalette xrgb{TPixelPalette::TOrder::Xrgb, 0xFF000000, 0xFFF0F0F0, 0xFF000000};
    const TPixelPalette xbgrWithoutAlpha{TPixelPalette::TOrder::Xbgr, 0, 0x00D4D0C8, 0};
    EXPECT_EQ(FrameHash(xrgb), 0x3aa3a9a0cf3b2eccULL) << std::hex << FrameHash(xrgb);
    EXPECT_EQ(FrameHash(xbgrWithoutAlpha), 0xbe562eb6ba8efa34ULL) << std::hex << FrameHash(xbgrWithoutAlpha);
}

TEST(PixelPalette, PutsEachChannelWhereItsSurfaceKeepsIt)
{
    const TPixelPalette xrgb{TPixelPalette::TOrder::Xrgb, 0xFF000000, 0xFF112233, 0xFF445566};
    const TPixelPalette xbgr{TPixelPalette::TOrder::Xbgr, 0, 0x00332211, 0x00665544};
    struct Case {
        TColor colour;
        std::uint32_t inXrgb, inXbgr;
    };
    for (const Case& c : {Case{clTeal, 0xFF008080, 0x00808000}, Case{clRed, 0xFFFF0000, 0x000000FF},
                          Case{TColor::Rgb(1, 2, 3), 0xFF010203, 0x00030201}, Case{clBtnFace, 0xFF112233, 0x00332211},
                          Case{clWindowText, 0xFF445566, 0x00665544}}) {
        EXPECT_EQ(xrgb.Pixel(c.colour), c.inXrgb);
        EXPECT_EQ(xbgr.Pixel(c.colour), c.inXbgr);
    }
}

// The map keeps the desktop's colours where its window text reads at
// 4.5 : 1 on white and on the button face, in either channel order; a dark
// or high-contrast scheme, or a light one whose text reads poorly, gives
// the classic light ones.
TEST(ReadablePalette, KeepsTheDesktopsColoursOnlyWhereTheCaptionsReadInThem)
{
    struct Case {
        const char* scheme;
        std::uint32_t face, text; // 0xRRGGBB
        bool kept;
    };
    for (const Case& c :
         {Case{"Qt's light Fusion", 0xEFEFEF, 0x000000, true},
          Case{"the classic Windows one", 0xD4D0C8, 0x000000, true},
          Case{"high contrast, white", 0xFFFFFF, 0x000000, true}, Case{"Adwaita dark", 0x353535, 0xF2F2F1, false},
          Case{"Breeze dark", 0x31363B, 0xFCFCFC, false}, Case{"high contrast, black", 0x000000, 0xFFFFFF, false},
          Case{"light, with grey text", 0xDDDDDD, 0x999999, false}}) {
        for (const auto order : {TPixelPalette::TOrder::Xrgb, TPixelPalette::TOrder::Xbgr}) {
            TPixelPalette desktop{order, 0xFF000000, 0, 0};
            desktop.ButtonFace = desktop.Pixel(c.face >> 16 & 0xFF, c.face >> 8 & 0xFF, c.face & 0xFF);
            desktop.WindowText = desktop.Pixel(c.text >> 16 & 0xFF, c.text >> 8 & 0xFF, c.text & 0xFF);
            const TPixelPalette map = ReadableOnTheMap(desktop);
            const bool xrgb = order == TPixelPalette::TOrder::Xrgb;
            EXPECT_EQ(map.ButtonFace, c.kept ? desktop.ButtonFace : 0xFFF0F0F0) << c.scheme << ", xrgb " << xrgb;
            EXPECT_EQ(map.WindowText, c.kept ? desktop.WindowText : 0xFF000000) << c.scheme << ", xrgb " << xrgb;
            EXPECT_GE(ContrastOf(map, map.WindowText, map.Pixel(clWhite)), 4.5) << c.scheme;
            EXPECT_GE(ContrastOf(map, map.WindowText, map.ButtonFace), 4.5) << c.scheme;
            EXPECT_EQ(map.Order, order);
        }
    }
    const TPixelPalette any;
    EXPECT_DOUBLE_EQ(ContrastOf(any, any.Pixel(clBlack), any.Pixel(clWhite)), 21);
    EXPECT_DOUBLE_EQ(ContrastOf(any, any.Pixel(clRed), any.Pixel(clRed)), 1);
}

class PixelCanvasCaptions : public testing::Test {
protected:
    static constexpr std::uint32_t Face = 0xFFF0F0F0, White = 0xFFFFFFFF, Ink = 0xFF000000;

    std::uint32_t At(int x, int y) const { return rows.pixels[static_cast<std::size_t>(y * 40 + x)]; }

    TMemoryRows rows{40, 20, Face};
    TBlockGlyphs glyphs;
    TPixelCanvas canvas{rows, glyphs, TPixelPalette{}};
};

TEST_F(PixelCanvasCaptions, AClearBrushWritesOnlyTheInkAndASolidOneItsCellFirst)
{
    canvas.Brush.SetStyle(bsClear);
    canvas.TextOut(10, 5, "x");
    EXPECT_EQ(canvas.TextBounds(10, 5, "x", bsClear), (TSurfaceRect{11, 6, 14, 8}));
    EXPECT_EQ(At(11, 6), Ink);
    EXPECT_EQ(At(10, 5), Face);
    canvas.Brush.SetColor(clWhite);
    canvas.TextOut(20, 5, "x");
    EXPECT_EQ(canvas.TextBounds(20, 5, "x", bsSolid), (TSurfaceRect{20, 5, 25, 9}));
    EXPECT_EQ(At(20, 5), White);
    EXPECT_EQ(At(24, 8), White);
    EXPECT_EQ(At(25, 5), Face);
    EXPECT_EQ(At(21, 6), Ink);
}

TEST_F(PixelCanvasCaptions, CaptionsAcrossOrFarPastTheEdgeAreCutOrSkipped)
{
    for (const auto& [x, y] : {std::pair{-2, 18}, std::pair{-2147483647 - 1, 0}, std::pair{2147483647, 3},
                               std::pair{5, 2147483647}, std::pair{5, -2147483647 - 1}})
        canvas.TextOut(x, y, "x");
    std::size_t inked = 0;
    for (const std::uint32_t pixel : rows.pixels) inked += pixel == Ink;
    EXPECT_EQ(inked, 2U); // the block's top row at (-1 .. 1, 19), cut to 0 and 1
}

// A source whose own writing is its ink less one unit of red: not what
// blending its ink gives, so it writes its captions itself.
class TOwnWriting final : public TGlyphSource {
public:
    bool ownBlend = false;
    int written = 0;
    int CellHeight() override { return 4; }
    TCaptionPixels Rasterize(std::string_view) override
    {
        TCaptionPixels caption{4.5, {}, {}};
        AddInk(caption, 1, 1, 0x80402010);
        return caption;
    }

protected:
    void WriteItself(const TPixelSurface& rows, std::int32_t x, std::int32_t y, const TCaptionPixels& kept,
                     std::string_view text) override
    {
        ++written;
        TGlyphSource::WriteItself(rows, x, y, kept, text);
        if (!ownBlend) return;
        const std::int64_t px = x + 1, py = y + 1;
        if (px >= 0 && py >= 0 && px < rows.Width && py < rows.Height) rows.Row(py)[px] -= 0x10000;
    }
};

// The source's choice of path, as tests and benchmarks read it: kept ink
// where the system's writing is the ink's blend, the system's writing
// where it is not; and Write takes that path.
TEST(GlyphSource, KeptInkWhereItBlendsAsTheSystemWritesOtherwiseTheSystemsWriting)
{
    for (const bool ownBlend : {false, true}) {
        TOwnWriting glyphs;
        glyphs.ownBlend = ownBlend;
        EXPECT_EQ(glyphs.CaptionPath(), ownBlend ? TCaptionPath::SystemWriting : TCaptionPath::KeptInk);
        const int probed = glyphs.written;
        std::vector<std::uint32_t> pixels(16 * 8, 0xFF808080);
        const TCaptionPixels kept = glyphs.Rasterize("a");
        glyphs.Write({pixels.data(), 16, 8, 16}, 2, 2, kept, "a");
        EXPECT_EQ(glyphs.written - probed, ownBlend ? 1 : 0) << ownBlend;
    }
}

} // namespace
