#include "app/form1_description.h"
#include "app/main_window.h"
#include "pixel/growing_surface.h"
#include "pixel/readable_palette.h"
#include "platform/error_report.h"
#include "platform/program_name.h"
#include "qt/device_pixels.h"
#include "qt/qt_button.h"
#include "qt/qt_font.h"
#include "qt/qt_form.h"
#include "region/region_loader.h"
#include "render/draw_map.h"
#include "tests/support/application_stand_in.h"
#include "tests/support/image_canvas.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// The colour the window's surface clears to.
QColor BackgroundOf(TQtForm& window)
{
    return QColor::fromRgb(static_cast<const TGrowingSurface&>(window.PixelHost()).BackgroundPixel());
}

// The device pixels that cover the whole of a logical size.
QSize ToDevicePixels(QSize logical, qreal scale)
{
    return {static_cast<int>(std::ceil(logical.width() * scale)),
            static_cast<int>(std::ceil(logical.height() * scale))};
}

const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);

class MainWindow : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        SetRunningProgram("/usr/bin/mordovia-map");
    }

    // What the application object does: store, construct, raise the
    // creation event; then show the window as Run does.
    void Start()
    {
        CreateForm1();
        TApplicationStandIn::ShowInRecordedState(*Form1);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    }

    void StartAndClick()
    {
        Start();
        QTest::mouseClick(&Button(), Qt::LeftButton);
    }

    // Sends a key as the keyboard would: to whatever has the focus.
    static void Type(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), key, text, modifiers);
        QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), key, text, modifiers);
    }

    // The window in its normal state at a given size, not yet clicked.
    void ShowAtSize(QSize size)
    {
        CreateForm1(false);
        Window().resize(size);
        Window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    }

    static TQtForm& Window() { return QtWidgetOf(*Form1); }
    static TQtButton& Button() { return QtWidgetOf(*Form1->Button1); }
    static QColor At(int x, int y) { return Window().Surface().pixelColor(x, y); }
};

TEST_F(MainWindow, OpensMaximizedTitledForm1WithTheButtonFocused)
{
    Start();
    EXPECT_EQ(Window().windowTitle(), "Form1");
    EXPECT_TRUE(Window().isMaximized());
    EXPECT_EQ(Regions.size(), RegionCount);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(Button().hasFocus());
    EXPECT_EQ(Button().text(), QString::fromUtf8("Нарисовать карту Мордовии"));
    const QFont font = Button().font();
    EXPECT_TRUE(font.bold() && font.italic());
    EXPECT_EQ(font.pixelSize(), 24);
    EXPECT_EQ(Button().palette().color(QPalette::ButtonText), QColor(0, 128, 128));
}

// The button's 24-pixel caption in its 25-pixel button shows on rows 3 to
// 23, the main body of its letters on rows 7 to 20: the page shows the same
// rows (its test asserts these numbers too).
TEST_F(MainWindow, ButtonCaptionShowsTheRowsItShowsOnEverySystem)
{
    Start();
    Button().clearFocus(); // no focus rectangle over the caption
    QImage image(Button().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    Button().render(&image);
    std::vector<int> inked, body;
    for (int y = 0; y < image.height(); ++y) {
        int teal = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            teal += c.green() > c.red() + 30 && c.blue() > c.red() + 30;
        }
        if (teal > 0) inked.push_back(y);
        if (teal > 150) body.push_back(y);
    }
    ASSERT_FALSE(inked.empty());
    EXPECT_EQ(inked.front(), 3);
    EXPECT_EQ(inked.back(), 23);
    EXPECT_EQ(body.front(), 7);
    EXPECT_EQ(body.back(), 20);
}

TEST_F(MainWindow, LoadFailureIsReportedAndTheWindowStillOpensMaximized)
{
    std::filesystem::remove(dir.Path() / "raion7.krd");
    testing::internal::CaptureStderr();
    Start();
    const std::string diagnostic = testing::internal::GetCapturedStderr();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].Text, "File not found.");
    EXPECT_EQ(reports[0].Caption, "mordovia-map");
    EXPECT_NE(diagnostic.find("mordovia-map: raion7.krd: File not found.\n"), std::string::npos);
    EXPECT_EQ(Regions.size(), 7U);
    EXPECT_EQ(Form1->WindowState(), wsMaximized); // recorded before the loading began
    EXPECT_TRUE(Window().isMaximized());
    EXPECT_TRUE(Button().isVisible());
}

TEST_F(MainWindow, PanningKeysDoNothingBeforeTheClick)
{
    Start();
    const QImage before = Window().Surface().copy();
    QTest::mouseClick(Window().viewport(), Qt::LeftButton, {}, QPoint(20, 20)); // the empty client area
    EXPECT_TRUE(Button().hasFocus());
    for (const char* key : {"a", "d", "w", "s"}) Type(Qt::Key_A, key);
    QTest::keyClick(&Button(), 'a'); // straight to the button: it must not pass it on
    EXPECT_EQ(OffsetX, 0);
    EXPECT_EQ(OffsetY, 0);
    EXPECT_EQ(Window().Surface(), before);
    QTest::mouseClick(&Button(), Qt::LeftButton);
    EXPECT_EQ(OffsetX, 250);
    EXPECT_EQ(At(250, 680), Red);
}

TEST_F(MainWindow, SpaceAndEnterClickTheFocusedButtonEscapeDoesNot)
{
    struct Case {
        Qt::Key key;
        const char* text;
        bool clicks;
    };
    for (const Case& c : {Case{Qt::Key_Escape, "\x1b", false}, Case{Qt::Key_Space, " ", true},
                          Case{Qt::Key_Return, "\r", true}, Case{Qt::Key_Enter, "\r", true}}) {
        TearDown();
        SetUp();
        Start();
        Type(c.key, c.text);
        EXPECT_EQ(Button().isHidden(), c.clicks) << c.text;
        EXPECT_EQ(OffsetX, c.clicks ? 250 : 0);
    }
}

TEST_F(MainWindow, ClickHidesTheButtonForGoodAndDrawsTheMapWhereItStood)
{
    StartAndClick();
    EXPECT_TRUE(Button().isHidden());
    EXPECT_EQ(OffsetX, InitialOffset);
    EXPECT_EQ(OffsetY, InitialOffset);
    EXPECT_EQ(QApplication::focusWidget(), &Window());
    EXPECT_FALSE(Window().verticalScrollBar()->isVisible());
    EXPECT_EQ(Window().ScrollPosition(), QPoint(0, 0));
    EXPECT_EQ(At(250, 680), Red);                   // the marker of (500, 930)
    EXPECT_EQ(At(220, 660), QColor(255, 255, 255)); // inside its polygon

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    EXPECT_EQ(QApplication::focusWidget(), &Window());
    Type(Qt::Key_A, "a");
    EXPECT_EQ(OffsetX, 260);
}

TEST_F(MainWindow, EachPanningKeyClearsAndRedrawsTenPixelsOver)
{
    struct Case {
        const char* key;
        QPoint offset;
    };
    for (const Case& c : {Case{"a", {260, 250}}, Case{"d", {240, 250}}, Case{"w", {250, 260}}, Case{"s", {250, 240}}}) {
        TearDown();
        SetUp();
        StartAndClick();
        Form1->Canvas().Brush.SetColor(clRed);
        Form1->Canvas().Ellipse(20, 20, 30, 30); // a stray mark the clearing must remove
        Type(Qt::Key_A, c.key);
        EXPECT_EQ(QPoint(OffsetX, OffsetY), c.offset) << c.key;
        EXPECT_NE(At(25, 25), Red) << c.key;
        EXPECT_EQ(At(500 - c.offset.x(), 930 - c.offset.y()), Red) << c.key;
    }
}

TEST_F(MainWindow, OtherKeysDoNothingNotEvenARepaint)
{
    StartAndClick();
    Form1->Canvas().Brush.SetColor(clRed);
    Form1->Canvas().Ellipse(20, 20, 30, 30);
    const QImage before = Window().Surface().copy();
    struct Case {
        Qt::Key key;
        const char* text;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case& c : {Case{Qt::Key_A, "A", Qt::ShiftModifier}, Case{Qt::Key_A, "\xD1\x84", Qt::NoModifier},
                          Case{Qt::Key_D, "\xD0\xB2", Qt::NoModifier}, Case{Qt::Key_A, "a", Qt::ControlModifier},
                          Case{Qt::Key_A, "a", Qt::AltModifier}, Case{Qt::Key_Left, "", Qt::NoModifier},
                          Case{Qt::Key_Space, " ", Qt::NoModifier}, Case{Qt::Key_Return, "\r", Qt::NoModifier},
                          Case{Qt::Key_1, "1", Qt::NoModifier}, Case{Qt::Key_PageDown, "", Qt::NoModifier}})
        Type(c.key, c.text, c.modifiers);
    EXPECT_EQ(QPoint(OffsetX, OffsetY), QPoint(250, 250));
    EXPECT_EQ(Window().Surface(), before);
    EXPECT_EQ(Window().ScrollPosition(), QPoint(0, 0));
}

TEST_F(MainWindow, OffsetsHaveNoBoundsAndOppositeKeysCancel)
{
    StartAndClick();
    for (int i = 0; i < 30; ++i) Type(Qt::Key_D, "d");
    EXPECT_EQ(OffsetX, -50);
    Type(Qt::Key_W, "w");
    Type(Qt::Key_S, "s");
    EXPECT_EQ(OffsetY, 250);
    EXPECT_EQ(At(550, 680), Red);
}

TEST_F(MainWindow, AutoRepeatedKeysEachMoveOneStep)
{
    StartAndClick();
    for (int i = 0; i < 5; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier, "w", i > 0);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    EXPECT_EQ(OffsetY, 300);
}

TEST_F(MainWindow, MapSurvivesARepaintTheSystemAsksForAndResizing)
{
    StartAndClick();
    EXPECT_EQ(Window().viewport()->grab().toImage().pixelColor(250, 680), Red);

    Window().showNormal();
    Window().resize(300, 700); // narrower than the marker's row is long, not shorter
    QTest::qWait(50);
    EXPECT_EQ(Window().viewport()->grab().toImage().pixelColor(250, 680), Red);
    Window().resize(2500, 1500); // beyond the screen: the surface grows
    QTest::qWait(50);
    const QImage grown = Window().viewport()->grab().toImage();
    EXPECT_EQ(grown.pixelColor(250, 680), Red);
    EXPECT_EQ(grown.pixelColor(2400, 1400), BackgroundOf(Window()));
}

TEST_F(MainWindow, LargeClientAreaShowsNoScrollBarsAndTheButtonAtItsPlace)
{
    ShowAtSize({1000, 800});
    EXPECT_FALSE(Window().verticalScrollBar()->isVisible());
    EXPECT_FALSE(Window().horizontalScrollBar()->isVisible());
    EXPECT_EQ(Button().geometry(), QRect(160, 672, 657, 25));
}

TEST_F(MainWindow, ShortClientAreaScrollsTheFocusedButtonIntoView)
{
    ShowAtSize({1000, 500});
    Button().setFocus();
    EXPECT_TRUE(Window().verticalScrollBar()->isVisible());
    const int visible = Window().viewport()->height();
    EXPECT_EQ(Window().ScrollPosition().y(), 697 - visible);
    EXPECT_EQ(Button().geometry().bottom() + 1, visible);

    QTest::mouseClick(&Button(), Qt::LeftButton);
    EXPECT_FALSE(Window().verticalScrollBar()->isVisible());
    EXPECT_EQ(Window().ScrollPosition(), QPoint(0, 0));
}

TEST_F(MainWindow, ShorterTableDrawsWhatThereIs)
{
    std::filesystem::remove(dir.Path() / "raion2.krd");
    StartAndClick();
    EXPECT_EQ(Regions.size(), 2U);
    EXPECT_EQ(At(250, 680), Red);
    Type(Qt::Key_A, "a");
    EXPECT_EQ(At(240, 680), Red);
}

// 20 000 000 vertices, all but three of them (0, 0): loaded, drawn and
// panned, each press in bounded time.
// A pan step after the window's font changed draws the captions anew in
// the new font, here one as high (the markers keep their size, and every
// call of the frame is the one before it moved): what the frame kept of
// the map before does not stand in for it.
TEST_F(MainWindow, APanAfterANewFontDrawsTheCaptionsInIt)
{
    StartAndClick();
    Type(Qt::Key_A, "a");
    Window().Surface();
    const TFontDescription larger{"MS Sans Serif", -11, true};
    const int height = Form1->Canvas().TextHeight("0");
    Form1->SetFont(larger);
    ASSERT_EQ(Form1->Canvas().TextHeight("0"), height);
    Type(Qt::Key_A, "a");
    QImage atOnce(Window().Surface().size(), QImage::Format_RGB32);
    atOnce.fill(BackgroundOf(Window()));
    {
        TImageCanvas canvas(atOnce, ToQFont(larger, Window().DeviceScale()), QApplication::palette());
        DrawMap(canvas, Regions, OffsetX, OffsetY);
    }
    EXPECT_EQ(OffsetX, 270);
    EXPECT_EQ(Window().Surface(), atOnce);
}

// Captions are written in the window font's colour: with window text they
// are grey to black, with red ink red. Region 1's caption, "First", stands
// from (x + 13, y - 13) of its marker at (x, y).
TEST_F(MainWindow, CaptionsAreWrittenInTheFontsColour)
{
    const auto redInk = [] {
        for (int y = 667; y < 680; ++y)
            for (int x = 253; x < 300; ++x) {
                const QColor c = At(x, y);
                if (c.red() > 128 && c.green() < 64 && c.blue() < 64) return true;
            }
        return false;
    };
    StartAndClick();
    Type(Qt::Key_A, "a");
    EXPECT_FALSE(redInk());
    Form1->SetFont({"MS Sans Serif", -11, false, false, clRed});
    Type(Qt::Key_D, "d");
    Type(Qt::Key_A, "a");
    EXPECT_TRUE(redInk());
}

// Under a dark desktop palette the map takes the classic light colours:
// region 1's caption, over its white polygon, reads at 4.5 : 1 or better,
// and so would the others over the background.
TEST_F(MainWindow, UnderADarkPaletteTheCaptionsRead)
{
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xF2, 0xF2, 0xF1));
    dark.setColor(QPalette::ButtonText, QColor(0xF2, 0xF2, 0xF1));
    QApplication::setPalette(dark);
    StartAndClick();
    const TPixelPalette surface{TPixelPalette::TOrder::Xrgb, 0xFF000000, 0, 0};
    std::uint32_t darkest = 0xFFFFFFFF;
    for (int y = 667; y < 680; ++y)
        for (int x = 253; x < 300; ++x)
            if (qGray(At(x, y).rgb()) < qGray(darkest)) darkest = At(x, y).rgb();
    QApplication::setPalette(light);
    EXPECT_GE(ContrastOf(surface, darkest, 0xFFFFFFFF), 4.5) << std::hex << darkest;
    EXPECT_EQ(BackgroundOf(Window()), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_GE(ContrastOf(surface, darkest, BackgroundOf(Window()).rgb()), 4.5);
}

TEST_F(MainWindow, ARegionOfTwentyMillionVerticesDrawsAndPans)
{
    dir.Write("raion2.krd", "N\r\nC\r\n2080 2000\r\n20000000\r\n0 0\r\n0 0\r\n0\r\n2000 2000\r\n2100 "
                            "2000\r\n2100 2100\r\n");
    StartAndClick();
    ASSERT_EQ(Regions.size(), RegionCount);
    EXPECT_EQ(Regions[1].Points.size(), 20000000U);
    EXPECT_EQ(At(250, 680), Red);
    Type(Qt::Key_A, "a");
    EXPECT_EQ(At(240, 680), Red);
}

// The form keeps the regions' own points: ending the program, the window
// first and then the table, as the program ends, reads nothing freed in any
// state (the sanitizer and memcheck builds run this too).
TEST_F(MainWindow, EndingInAnyStateReadsNothingFreed)
{
    for (int presses = -1; presses <= 3; ++presses) {
        Start();
        if (presses >= 0) QTest::mouseClick(&Button(), Qt::LeftButton);
        for (int i = 0; i < presses; ++i) Type(Qt::Key_D, "d");
        Window().Surface();
        delete Form1;
        Form1 = nullptr;
        ReleaseRegions();
        EXPECT_TRUE(Regions.empty()) << presses;
    }
}

// The map counts in device pixels at any screen density; the build runs
// these at 1, 1.25 and 2 device pixels per 96-dpi pixel.
TEST_F(MainWindow, DevicePixelsMarkerGrowsWithTheScaledFontOutlinesStayOnePixel)
{
    StartAndClick();
    const qreal scale = Window().DeviceScale();
    if (const char* asked = std::getenv("QT_SCALE_FACTOR")) {
        EXPECT_EQ(scale, std::atof(asked));
    }
    const int h = QFontMetrics(ToQFont(Form1Description().Font, scale)).height();
    EXPECT_EQ(Form1->Canvas().TextHeight("0"), h);
    EXPECT_TRUE(scale == 1 || h > 13) << h;
    // Region 1's marker (250, 680): the box covers columns 250 - r - 1 ..
    // 250 + r - 1, 2r + 1 of them; row 679 is its middle.
    const int r = h / 2;
    EXPECT_EQ(At(250 - r - 2, 679), White);
    EXPECT_EQ(At(250 - r - 1, 679), Black);
    EXPECT_EQ(At(249, 679), Red);
    EXPECT_EQ(At(250 + r - 1, 679), Black);
    EXPECT_EQ(At(250 + r, 679), White);
    // Its left edge, x = 450, is the one device pixel column 200.
    EXPECT_EQ(At(199, 670), BackgroundOf(Window()));
    EXPECT_EQ(At(200, 670), Black);
    EXPECT_EQ(At(201, 670), White);
}

TEST_F(MainWindow, DevicePixelsTheWindowShowsTheSurfaceOneToOne)
{
    StartAndClick();
    const qreal scale = Window().DeviceScale();
    const QSize device = ToDevicePixels(Window().viewport()->size(), scale);
    EXPECT_TRUE(QRect(QPoint(), Window().Surface().size()).contains(QRect(QPoint(), device)));
    const QImage shown = Window().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Qt rounds a fractional device size down where we round it up.
    ASSERT_TRUE(QRect(QPoint(), device).contains(QRect(QPoint(), shown.size())));
    ASSERT_GE(shown.width(), device.width() - 1);
    EXPECT_EQ(shown, Window().Surface().copy(QRect(QPoint(), shown.size())));
}

TEST_F(MainWindow, DevicePixelsAPanStepIsTenDevicePixels)
{
    StartAndClick();
    Type(Qt::Key_A, "a");
    EXPECT_EQ(At(239, 679), Red);
    EXPECT_EQ(At(200 - 10, 670), Black);
}

} // namespace
