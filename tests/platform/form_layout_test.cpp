#include "button.h"
#include "form.h"
#include "form_peer.h"
#include "glyph_source.h"
#include "pixel_host.h"
#include "pixel_palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int BarThickness = 17;

struct TFakeState {
    TClientSize inner{1000, 800}; // the client area with no scroll bar shown
    bool barShown[2] = {false, false};
    int range[2] = {0, 0};
    int position[2] = {0, 0};
    int dpi = 96;
    double scale = 1;
    TClientSize screen{1280, 1024};
    const void* focus = nullptr; // a button peer, the form's own state, or nothing
    // What Show does, as a window system might order it.
    std::function<void()> onShow;
};

class TFakeButtonPeer final : public TButtonPeer {
public:
    TFakeButtonPeer(TButton& button, TFakeState& state) : button_(button), state_(state) {}
    void SetCaption(const std::string&) override {}
    void SetFont(const TFontDescription&, int dpi) override { fontDpi = dpi; }
    void MoveTo(const TClientRect& r) override { bounds = r; }
    void SetShown(bool s) override { shown = s; }
    // As on Windows: no focus event when the focus is there already.
    void Focus() override
    {
        if (state_.focus == this) return;
        state_.focus = this;
        button_.FocusEntered(Badge());
    }
    bool Focused() const override { return state_.focus == this; }

    TClientRect bounds;
    bool shown = false;
    int fontDpi = 0;

private:
    TButton& button_;
    TFakeState& state_;
};

constexpr std::uint32_t Unpainted = 0x12345678;

// A surface in client units, made only when first drawn on, all of it
// unpainted then.
class TFakeSurface final : public TPixelHost {
public:
    TSurfaceRect Extent() const override { return {0, 0, width, height}; }
    TPixelSurface Rows() override
    {
        pixels.resize(static_cast<std::size_t>(width * height), Unpainted);
        return {pixels.data(), static_cast<int>(width), static_cast<int>(height), static_cast<std::ptrdiff_t>(width)};
    }
    bool Made() const override { return !pixels.empty(); }

    std::int64_t width = 1, height = 1;
    std::vector<std::uint32_t> pixels;
};

class TFakeGlyphs final : public TGlyphSource {
public:
    int CellHeight() override { return 13; }
    TCaptionPixels Rasterize(std::string_view) override { return {}; }
};

// A window system whose scroll bars take BarThickness from the client area.
class TFakeFormPeer final : public TFormPeer {
public:
    using TFormPeer::Badge; // the test tells the form what the system did

    explicit TFakeFormPeer(TFakeState& state) : state_(state) {}
    std::unique_ptr<TButtonPeer> MakeButtonPeer(TButton& button) override
    {
        auto peer = std::make_unique<TFakeButtonPeer>(button, state_);
        buttons.push_back(peer.get());
        return peer;
    }
    int ClientDpi() const override { return state_.dpi; }
    double DeviceScale() const override { return state_.scale; }
    TClientSize ScreenSize() const override { return state_.screen; }
    void SetCaption(const std::string&) override {}
    void SetBounds(const TClientRect& r) override { outer = r; }
    void SetFont(const TFontDescription&, double scale, std::uint32_t colour) override
    {
        ++fontsSet;
        fontScale = scale;
        fontColour = colour;
    }
    void ApplyWindowState(TWindowState) override {}
    void Show(TWindowState) override
    {
        if (state_.onShow) state_.onShow();
    }
    void FocusSelf() override { state_.focus = &state_; }
    TClientSize ClientSize() const override
    {
        return {state_.inner.Width - (state_.barShown[1] ? BarThickness : 0),
                state_.inner.Height - (state_.barShown[0] ? BarThickness : 0)};
    }
    void SetScrollRange(TScrollAxis axis, int content, int visible) override
    {
        const auto a = static_cast<int>(axis);
        state_.barShown[a] = content > visible;
        state_.range[a] = std::max(0, content - visible);
        state_.position[a] = std::clamp(state_.position[a], 0, state_.range[a]);
    }
    int ScrollPosition(TScrollAxis axis) const override { return state_.position[static_cast<int>(axis)]; }
    void SetScrollPosition(TScrollAxis axis, int p) override
    {
        const auto a = static_cast<int>(axis);
        state_.position[a] = std::clamp(p, 0, state_.range[a]);
    }
    TPixelHost& PixelHost() override { return surface; }
    TGlyphSource& Glyphs() override { return glyphs_; }
    // Window text is not black, so that a colour taken from it shows.
    TPixelPalette Palette() const override { return {TPixelPalette::TOrder::Xrgb, 0xFF000000, 0xFFF0F0F0, 0xFF102030}; }
    void SetBackground(std::uint32_t) override {}
    void GrowSurface(std::int64_t width, std::int64_t height) override
    {
        surface.width = width;
        surface.height = height;
    }
    void Invalidate(std::span<const TSurfaceRect>) override {}
    void ShowTexts(std::span<const std::string> texts) override { toldTexts.emplace_back(texts.begin(), texts.end()); }

    TFakeSurface surface;
    std::vector<std::vector<std::string>> toldTexts;
    TClientRect outer;
    int fontsSet = 0;
    double fontScale = 0;
    std::uint32_t fontColour = 0;
    std::vector<TFakeButtonPeer*> buttons;

private:
    TFakeState& state_;
    TFakeGlyphs glyphs_;
};

// The main window's stored layout: one button at (160, 415), 657 x 25,
// stored at the vertical scroll position 257, so at (160, 672) in content.
class FormLayout : public testing::Test {
protected:
    void Make()
    {
        auto peer = std::make_unique<TFakeFormPeer>(state);
        fake = peer.get();
        form = std::make_unique<TForm>(std::move(peer));
        form->SetBounds(313, 223, 512, 491);
        form->SetStoredScrollPosition(0, 257);
        button = &form->AddButton();
        button->SetFont({});
        button->SetBounds(160, 415, 657, 25);
    }
    TFakeButtonPeer& ButtonPeer() { return *fake->buttons.at(0); }
    TClientRect Scroll() const { return {state.position[0], state.position[1], 0, 0}; }

    TFakeState state;
    TFakeFormPeer* fake = nullptr;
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
        form->ClientAreaResized(TFakeFormPeer::Badge());
        form->ShowInRecordedState();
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
        form->ClientAreaResized(TFakeFormPeer::Badge());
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
    form->ClientAreaResized(TFakeFormPeer::Badge());
    state.onShow = [this] {
        form->Activated(TFakeFormPeer::Badge());
        state.inner = {800, 460};
        form->ClientAreaResized(TFakeFormPeer::Badge());
    };
    form->ShowInRecordedState();
    EXPECT_EQ(Scroll().Left, 34);
    EXPECT_EQ(Scroll().Top, 254);
    EXPECT_EQ(ButtonPeer().bounds, (TClientRect{126, 418, 657, 25}));
}

TEST_F(FormLayout, OnceShownAResizeKeepsThePositionTheUserHas)
{
    state.inner = {1000, 500};
    Make();
    form->ShowInRecordedState();
    TPeers::Of(*form).SetScrollPosition(TScrollAxis::Vertical, 50);
    form->Scrolled(TFakeFormPeer::Badge());
    EXPECT_EQ(ButtonPeer().bounds.Top, 622);
    state.inner = {1000, 480};
    form->ClientAreaResized(TFakeFormPeer::Badge());
    EXPECT_EQ(Scroll().Top, 50);
}

TEST_F(FormLayout, HidingTheFocusedButtonFocusesTheFormAndClearsWhatItAndTheBarsLeft)
{
    state.inner = {800, 460};
    Make();
    form->ShowInRecordedState();
    fake->surface.Rows();
    button->SetVisible(false);
    EXPECT_FALSE(ButtonPeer().shown);
    EXPECT_EQ(state.focus, &state);
    EXPECT_FALSE(state.barShown[0] || state.barShown[1]);
    EXPECT_EQ(Scroll().Top, 0);
    form->BringSurfaceUpToDate(TFakeFormPeer::Badge());
    const TClientRect cleared[] = {
        {126, 418, 657, 25}, // where it stood
        {783, 0, 17, 460},   // the vertical bar's strip
        {0, 443, 800, 17},   // the horizontal one's
    };
    const TSurfaceRect extent = fake->surface.Extent();
    for (int y = 0; y < extent.Bottom; ++y)
        for (int x = 0; x < extent.Right; ++x) {
            const bool inArea = std::any_of(std::begin(cleared), std::end(cleared), [&](const TClientRect& r) {
                return x >= r.Left && x < r.Right() && y >= r.Top && y < r.Bottom();
            });
            const std::uint32_t pixel = fake->surface.pixels[static_cast<std::size_t>(y * extent.Right + x)];
            ASSERT_EQ(pixel != Unpainted, inArea) << x << "," << y;
        }
    // Activated again, the window keeps the focus itself.
    state.focus = nullptr;
    form->Activated(TFakeFormPeer::Badge());
    EXPECT_EQ(state.focus, &state);
}

TEST_F(FormLayout, ActivationLeavesAFocusedButtonAloneAndFocusesItOtherwise)
{
    state.inner = {1000, 800};
    Make();
    form->ShowInRecordedState();
    state.focus = nullptr; // as after another window took it
    form->Activated(TFakeFormPeer::Badge());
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
        form->ShowInRecordedState();
        EXPECT_EQ(fake->outer, c.outer) << c.dpi;
        EXPECT_EQ(ButtonPeer().bounds, c.button) << c.dpi;
        EXPECT_EQ(ButtonPeer().fontDpi, c.dpi);
    }
}

TEST_F(FormLayout, AChangeOfDensityRescalesTheButtonAndTheFonts)
{
    state.inner = {4000, 3000};
    Make();
    form->SetFont({});
    form->ShowInRecordedState();
    const int fontsBefore = fake->fontsSet;
    form->DensityMayHaveChanged(TFakeFormPeer::Badge());
    EXPECT_EQ(fake->fontsSet, fontsBefore) << "nothing changed";
    state.dpi = 192;
    form->DensityMayHaveChanged(TFakeFormPeer::Badge());
    EXPECT_EQ(ButtonPeer().bounds, (TClientRect{320, 1344, 1314, 50}));
    EXPECT_EQ(ButtonPeer().fontDpi, 192);
    EXPECT_EQ(fake->fontsSet, fontsBefore + 1);
}

// Where the system scales for us, a change of scale is one too: the glyphs
// follow the new scale, and what is drawn from then on counts in its pixels.
TEST_F(FormLayout, AChangeOfScaleGivesTheGlyphsTheNewScale)
{
    Make();
    form->SetFont({});
    form->ShowInRecordedState();
    EXPECT_EQ(fake->fontScale, 1);
    state.scale = 2;
    form->DensityMayHaveChanged(TFakeFormPeer::Badge());
    EXPECT_EQ(fake->fontScale, 2);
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
    EXPECT_EQ(fake->surface.Extent(), (TSurfaceRect{0, 0, 1919, 1199}));
}

// Captions are written in the font's colour, a system colour through the
// system's palette.
TEST_F(FormLayout, CaptionsAreWrittenInTheFontsColour)
{
    Make();
    form->SetFont({"MS Sans Serif", -11});
    EXPECT_EQ(fake->fontColour, 0xFF102030U) << "window text";
    form->SetFont({"MS Sans Serif", -11, false, false, clRed});
    EXPECT_EQ(fake->fontColour, 0xFFFF0000U);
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
        form->BringSurfaceUpToDate(TFakeFormPeer::Badge());
    };
    drawTexts(0, {"Ардатов", "Атюрьево", "\xC0\xF2\xFF"});
    drawTexts(10, {"Ардатов", "Атюрьево", "\xC0\xF2\xFF"});
    drawTexts(0, {"Ардатов"});
    drawTexts(0, {"Ардатов"});
    using TTexts = std::vector<std::string>;
    EXPECT_EQ(fake->toldTexts, (std::vector<TTexts>{{"Ардатов", "Атюрьево", "\xC0\xF2\xFF"}, {"Ардатов"}}));
}

} // namespace
