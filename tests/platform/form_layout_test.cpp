#include "null/null_peers.h"
#include "tests/support/application_stand_in.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The main window's stored layout: one button at (160, 415), 657 x 25,
// stored at the vertical scroll position 257, so at (160, 672) in content.
class FormLayout : public testing::Test {
protected:
    void Make()
    {
        auto peer = std::make_unique<TNullFormPeer>(state);
        window = peer.get();
        form = std::make_unique<TForm>(std::move(peer));
        form->SetBounds(313, 223, 512, 491);
        form->SetStoredScrollPosition(0, 257);
        button = &form->AddButton();
        button->SetFont({});
        button->SetBounds(160, 415, 657, 25);
    }
    TNullButtonPeer& ButtonPeer() { return *window->buttons.at(0); }
    TClientRect Scroll() const { return {state.position[0], state.position[1], 0, 0}; }

    TNullScreen state;
    TNullFormPeer* window = nullptr;
    std::unique_ptr<TForm> form;
    TButton* button = nullptr;
};

TEST_F(FormLayout, TheFocusedButtonIsWholeInViewAtTheLeastScroll)
{
    struct Case {
        TClientSize inner;
        int scrollLeft, scrollTop;
        TClientRect button; // in client coordinates
    };
    // With both bars the client area is 17 less each way; the button's
    // right (817) and bottom (697) edges meet the visible part's.
    const Case cases[] = {
        {{800, 460}, 34, 254, {126, 418, 657, 25}}, {{800, 600}, 34, 114, {126, 558, 657, 25}},
        {{1000, 500}, 0, 197, {160, 475, 657, 25}}, {{1024, 768}, 0, 0, {160, 672, 657, 25}},
        {{1280, 1024}, 0, 0, {160, 672, 657, 25}},  {{1920, 1080}, 0, 0, {160, 672, 657, 25}},
        {{817, 697}, 0, 0, {160, 672, 657, 25}},    {{816, 697}, 18, 17, {142, 655, 657, 25}},
        {{500, 300}, 160, 414, {0, 258, 657, 25}}, // narrower than the button: its left edge wins
    };
    for (const Case& c : cases) {
        state = {};
        state.inner = c.inner;
        Make();
        form->ClientAreaResized(TNullFormPeer::Badge());
        TApplicationStandIn::ShowInRecordedState(*form);
        const std::string at = std::to_string(c.inner.Width) + "x" + std::to_string(c.inner.Height);
        EXPECT_EQ(Scroll().Left, c.scrollLeft) << at;
        EXPECT_EQ(Scroll().Top, c.scrollTop) << at;
        EXPECT_EQ(ButtonPeer().bounds, c.button) << at;
        EXPECT_TRUE(ButtonPeer().Focused()) << at;
    }
}

TEST_F(FormLayout, BeforeTheWindowShowsTheStoredPositionHoldsAsFarAsTheRangeAllows)
{
    struct Case {
        TClientSize inner;
        int scrollTop;
    };
    for (const Case& c : {Case{{1000, 500}, 197}, Case{{1000, 300}, 257}, Case{{1000, 800}, 0}}) {
        state = {};
        state.inner = c.inner;
        Make();
        form->ClientAreaResized(TNullFormPeer::Badge());
        EXPECT_EQ(Scroll().Top, c.scrollTop) << c.inner.Height;
        EXPECT_EQ(ButtonPeer().bounds.Top, 672 - c.scrollTop) << c.inner.Height;
        EXPECT_EQ(state.focus, nullptr);
    }
}

// A window system that activates the window, focusing the button, and only
// then gives it its final size, as Windows does for a maximized window.
TEST_F(FormLayout, ASizeThatComesAfterTheFocusStillEndsWithTheButtonInView)
{
    state.inner = {512, 491};
    Make();
    form->ClientAreaResized(TNullFormPeer::Badge());
    state.onShow = [this] {
        form->Activated(TNullFormPeer::Badge());
        state.inner = {800, 460};
        form->ClientAreaResized(TNullFormPeer::Badge());
    };
    TApplicationStandIn::ShowInRecordedState(*form);
    EXPECT_EQ(Scroll().Left, 34);
    EXPECT_EQ(Scroll().Top, 254);
    EXPECT_EQ(ButtonPeer().bounds, (TClientRect{126, 418, 657, 25}));
}

TEST_F(FormLayout, OnceShownAResizeKeepsThePositionTheUserHas)
{
    state.inner = {1000, 500};
    Make();
    TApplicationStandIn::ShowInRecordedState(*form);
    TPeers::Of(*form).SetScrollPosition(TScrollAxis::Vertical, 50);
    form->Scrolled(TNullFormPeer::Badge());
    EXPECT_EQ(ButtonPeer().bounds.Top, 622);
    state.inner = {1000, 480};
    form->ClientAreaResized(TNullFormPeer::Badge());
    EXPECT_EQ(Scroll().Top, 50);
}

TEST_F(FormLayout, HidingTheFocusedButtonFocusesTheFormAndClearsWhatItAndTheBarsLeft)
{
    state.inner = {800, 460};
    Make();
    TApplicationStandIn::ShowInRecordedState(*form);
    window->surface.Rows();
    button->SetVisible(false);
    EXPECT_FALSE(ButtonPeer().shown);
    EXPECT_EQ(state.focus, &state);
    EXPECT_FALSE(state.barShown[0] || state.barShown[1]);
    EXPECT_EQ(Scroll().Top, 0);
    form->BringSurfaceUpToDate(TNullFormPeer::Badge());
    const TClientRect cleared[] = {
        {126, 418, 657, 25}, // where it stood
        {783, 0, 17, 460},   // the vertical bar's strip
        {0, 443, 800, 17},   // the horizontal one's
    };
    const TSurfaceRect extent = window->surface.Extent();
    for (int y = 0; y < extent.Bottom; ++y)
        for (int x = 0; x < extent.Right; ++x) {
            const bool inArea = std::any_of(std::begin(cleared), std::end(cleared), [&](const TClientRect& r) {
                return x >= r.Left && x < r.Right() && y >= r.Top && y < r.Bottom();
            });
            const std::uint32_t pixel = window->surface.At(x, y);
            ASSERT_EQ(pixel != TNullSurface::Unpainted, inArea) << x << "," << y;
        }
    // Activated again, the window keeps the focus itself.
    state.focus = nullptr;
    form->Activated(TNullFormPeer::Badge());
    EXPECT_EQ(state.focus, &state);
}

TEST_F(FormLayout, ActivationLeavesAFocusedButtonAloneAndFocusesItOtherwise)
{
    state.inner = {1000, 800};
    Make();
    TApplicationStandIn::ShowInRecordedState(*form);
    state.focus = nullptr; // as after another window took it
    form->Activated(TNullFormPeer::Badge());
    EXPECT_TRUE(ButtonPeer().Focused());
}

// Each edge of the 96-dpi layout scales on its own, to the nearest pixel.
TEST_F(FormLayout, ADenserScreenScalesTheWindowTheButtonAndItsFont)
{
    struct Case {
        int dpi;
        TClientRect outer, button;
    };
    for (const Case& c :
         {Case{96, {313, 223, 512, 491}, {160, 672, 657, 25}}, Case{120, {391, 279, 640, 614}, {200, 840, 821, 31}},
          Case{192, {626, 446, 1024, 982}, {320, 1344, 1314, 50}}}) {
        state = {};
        state.inner = {4000, 3000};
        state.dpi = c.dpi;
        Make();
        TApplicationStandIn::ShowInRecordedState(*form);
        EXPECT_EQ(window->outer, c.outer) << c.dpi;
        EXPECT_EQ(ButtonPeer().bounds, c.button) << c.dpi;
        EXPECT_EQ(ButtonPeer().fontDpi, c.dpi);
    }
}

TEST_F(FormLayout, AChangeOfDensityRescalesTheButtonAndTheFonts)
{
    state.inner = {4000, 3000};
    Make();
    form->SetFont({});
    TApplicationStandIn::ShowInRecordedState(*form);
    const int fontsBefore = window->fontsSet;
    form->DensityMayHaveChanged(TNullFormPeer::Badge());
    EXPECT_EQ(window->fontsSet, fontsBefore) << "nothing changed";
    state.dpi = 192;
    form->DensityMayHaveChanged(TNullFormPeer::Badge());
    EXPECT_EQ(ButtonPeer().bounds, (TClientRect{320, 1344, 1314, 50}));
    EXPECT_EQ(ButtonPeer().fontDpi, 192);
    EXPECT_EQ(window->fontsSet, fontsBefore + 1);
}

// Where the system scales for us, a change of scale is one too: the glyphs
// follow the new scale, and what is drawn from then on counts in its pixels.
TEST_F(FormLayout, AChangeOfScaleGivesTheGlyphsTheNewScale)
{
    Make();
    form->SetFont({});
    TApplicationStandIn::ShowInRecordedState(*form);
    EXPECT_EQ(window->fontScale, 1);
    state.scale = 2;
    form->DensityMayHaveChanged(TNullFormPeer::Badge());
    EXPECT_EQ(window->fontScale, 2);
    EXPECT_EQ(form->ToSurfacePixels({3, 4, 10, 20}), (TSurfaceRect{6, 8, 26, 48}));
}

// A device pixel that a client unit covers only in part belongs to it: the
// left and top edges round down, the right and bottom ones up.
TEST_F(FormLayout, ClientUnitsCoverEveryDevicePixelTheyTouch)
{
    struct Case {
        double scale;
        TClientRect area;
        TSurfaceRect pixels;
    };
    for (const Case& c : {Case{1, {3, 4, 10, 20}, {3, 4, 13, 24}}, Case{1.25, {1, 1, 2, 2}, {1, 1, 4, 4}},
                          Case{1.5, {1, 3, 1, 1}, {1, 4, 3, 6}}, Case{1.5, {0, 0, 0, 5}, {}}}) {
        state.scale = c.scale;
        Make();
        EXPECT_EQ(form->ToSurfacePixels(c.area), c.pixels) << c.scale;
    }
}

// The surface starts the size of the screen in device pixels, so that a
// window within it never grows it.
TEST_F(FormLayout, TheSurfaceStartsTheSizeOfTheScreen)
{
    state.screen = {1279, 799};
    state.inner = {1000, 700};
    state.scale = 1.5;
    Make();
    EXPECT_EQ(window->surface.Extent(), (TSurfaceRect{0, 0, 1919, 1199}));
}

// Captions are written in the font's colour, a system colour through the
// system's palette.
TEST_F(FormLayout, CaptionsAreWrittenInTheFontsColour)
{
    Make();
    form->SetFont({"MS Sans Serif", -11});
    EXPECT_EQ(window->fontColour, 0xFF102030U) << "window text";
    form->SetFont({"MS Sans Serif", -11, false, false, clRed});
    EXPECT_EQ(window->fontColour, 0xFFFF0000U);
}

// Under a desktop scheme whose window text would not read on the map (a
// dark one here), the map's background and captions take the classic light
// colours; a fixed colour stays as it is.
TEST_F(FormLayout, UnderADarkSchemeTheMapsCaptionsAndBackgroundAreTheClassicLightOnes)
{
    state.palette = {TPixelPalette::TOrder::Xrgb, 0xFF000000, 0xFF353535, 0xFFF2F2F1};
    Make();
    EXPECT_EQ(window->background, 0xFFF0F0F0U) << "the form's button face";
    form->SetFont({"MS Sans Serif", -11});
    EXPECT_EQ(window->fontColour, 0xFF000000U) << "window text";
    form->SetFont({"MS Sans Serif", -11, false, false, clRed});
    EXPECT_EQ(window->fontColour, 0xFFFF0000U);
}

// A screen reader is told what the client area's drawing writes, once for
// each drawing that writes other texts, and not for a move of it.
TEST_F(FormLayout, ThePeerIsToldTheTextsShownWheneverTheyChange)
{
    Make();
    const auto drawTexts = [&](std::int32_t dx, std::initializer_list<std::string_view> texts) {
        form->Repaint();
        std::int32_t y = 10;
        for (std::string_view text : texts) form->Canvas().TextOut(10 + dx, y += 20, text);
        form->BringSurfaceUpToDate(TNullFormPeer::Badge());
    };
    drawTexts(0, {"Ардатов", "Атюрьево", "\xC0\xF2\xFF"});
    drawTexts(10, {"Ардатов", "Атюрьево", "\xC0\xF2\xFF"});
    drawTexts(0, {"Ардатов"});
    drawTexts(0, {"Ардатов"});
    using TTexts = std::vector<std::string>;
    EXPECT_EQ(window->toldTexts, (std::vector<TTexts>{{"Ардатов", "Атюрьево", "\xC0\xF2\xFF"}, {"Ардатов"}}));
}

} // namespace
