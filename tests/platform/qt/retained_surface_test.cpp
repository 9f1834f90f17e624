#include "geometry/wrapping.h"
#include "qt/qt_glyphs.h"
#include "render/draw_map.h"
#include "tests/support/image_canvas.h"
#include "tests/support/retained_image.h"
#include "tests/support/sample_map.h"
#include "tests/support/window_font.h"

#include <QApplication>
#include <QPainter>
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

QColor Background()
{
    return QApplication::palette().color(QPalette::Button);
}

// The same calls drawn at once onto an image of their own.
class TAtOnce {
public:
    explicit TAtOnce(QSize size)
        : image(size, QImage::Format_RGB32), canvas(image, TestWindowFont(), QApplication::palette())
    {
        image.fill(Background());
    }
    void Clear(const QRect& area) { QPainter(&image).fillRect(area, Background()); }
    const QImage& Image() { return image; }

    QImage image;
    TImageCanvas canvas;
};

// The frame's moves on the program's own canvas and Qt's glyphs: pans by
// any vector, across every edge of the surface and round the 32-bit wrap,
// mixed with a changed caption and a new font, give the pixels of drawing
// each frame at once.
TEST(RetainedSurface, PansByAnyVectorGiveWhatDrawingAtOnceGives)
{
    const QSize size(320, 240);
    TRegionTable renamed = SampleMap();
    renamed[3].Caption = TShortText("Renamed");
    const QFont fonts[] = {TestWindowFont(), ToQFont({"MS Sans Serif", -14})};
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::mt19937 random(seed);
        TRetainedImage surface(size, fonts[0], QApplication::palette());
        TAtOnce atOnce(size);
        std::int32_t ox = 250, oy = 250;
        std::uniform_int_distribution<int> step(0, 7), pan(-400, 400), near(-600, 600);
        for (int i = 0; i < 24; ++i) {
            const int s = step(random);
            if (s == 6) { // a new font, once what was drawn before is presented, as the form does
                ASSERT_EQ(surface.Image(), atOnce.Image()) << "seed " << seed << ", step " << i;
                const QFont& font = fonts[random() % 2];
                surface.SetFont(font);
                atOnce.canvas.QtGlyphs.SetFont(font, 0xFF000000);
                atOnce.canvas.FontChanged();
                continue;
            }
            if (s == 7) {
                ASSERT_EQ(surface.Image(), atOnce.Image()) << "seed " << seed << ", step " << i;
                continue;
            }
            if (s == 5) { // round the wrap of OffsetX
                ox = static_cast<std::int32_t>(static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::min()) +
                                               static_cast<std::uint32_t>(near(random)));
            } else {
                const int d = s < 4 ? 10 : pan(random);
                std::int32_t& offset = s % 2 == 0 ? ox : oy;
                offset = WrappingAdd(offset, s < 2 ? d : -d);
            }
            const TRegionTable& map = s == 4 && random() % 3 == 0 ? renamed : SampleMap();
            surface.Clear();
            atOnce.Clear(QRect(QPoint(), size));
            DrawMap(surface.Canvas(), map, ox, oy);
            DrawMap(atOnce.canvas, map, ox, oy);
        }
        ASSERT_EQ(surface.Image(), atOnce.Image()) << "seed " << seed;
    }
}

// Captions are blended from kept glyph pixels; they must be the pixels Qt's
// own text drawing gives, on any background, at 96 and at 192 dpi.
TEST(TextLayouts, KeptInkGivesThePixelsOfQtsTextDrawing)
{
    for (const qreal scale : {1.0, 2.0}) {
        const QFont font = ToQFont({"MS Sans Serif", -11}, scale);
        TQtGlyphs glyphs;
        glyphs.SetFont(font, 0xFF000000);
        ASSERT_TRUE(glyphs.CaptionPath() == TCaptionPath::KeptInk) << "scale " << scale;
        std::mt19937 random(5);
        QImage byQt(400, 60, QImage::Format_RGB32);
        for (int y = 0; y < byQt.height(); ++y)
            for (int x = 0; x < byQt.width(); ++x) byQt.setPixel(x, y, random() | 0xFF000000);
        QImage byInk = byQt.copy();
        const int ascent = QFontMetrics(font).ascent();
        int y = -5;
        for (const TRegion& region : SampleMap()) {
            double width = 0;
            QPainter(&byQt).drawGlyphRun(QPointF(-3, y + ascent), glyphs.GlyphRun(region.Caption.View(), width));
            BlendInk(glyphs.Rasterize(region.Caption.View()).Ink, -3, y, PixelsOf(byInk));
            y += 3;
        }
        EXPECT_EQ(byInk, byQt) << "scale " << scale;
    }
}

// Qt blends a run glyph by glyph: where two glyphs' ink overlaps ("rf" at
// 11 pixels), the kept ink blends each in turn, as Qt does, in any colour
// and on any background.
TEST(TextLayouts, OverlappingGlyphsBlendAsQtBlendsThemInAnyColour)
{
    const char* const texts[] = {"rf", "fj", "f)", "rfrf rf fjf", "Ардатовский", "Wy"};
    const QColor colours[] = {Qt::black, QColor(0, 0, 128), Qt::white, QColor(200, 30, 60)};
    for (const qreal scale : {1.0, 2.0})
        for (const bool textured : {false, true})
            for (const QColor& colour : colours) {
                TQtGlyphs glyphs;
                glyphs.SetFont(ToQFont({"MS Sans Serif", -11}, scale), colour.rgba());
                ASSERT_TRUE(glyphs.CaptionPath() == TCaptionPath::KeptInk);
                QImage byQt(300, 60, QImage::Format_RGB32);
                std::mt19937 random(3);
                for (int y = 0; y < byQt.height(); ++y)
                    for (int x = 0; x < byQt.width(); ++x)
                        byQt.setPixel(x, y, textured ? random() | 0xFF000000 : Background().rgba());
                for (const char* text : texts) {
                    QImage byInk = byQt.copy(), drawn = byQt.copy();
                    double width = 0;
                    QPainter painter(&drawn);
                    painter.setPen(colour);
                    painter.drawGlyphRun(QPointF(5, 10 + glyphs.Metrics().Ascent), glyphs.GlyphRun(text, width));
                    painter.end();
                    BlendInk(glyphs.Rasterize(text).Ink, 5, 10, PixelsOf(byInk));
                    EXPECT_EQ(byInk, drawn) << text << " at scale " << scale << " in " << colour.name().toStdString()
                                            << (textured ? " on texture" : " on the button face");
                }
            }
}

} // namespace
