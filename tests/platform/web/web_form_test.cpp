// The web form on a page that answers as a browser's does (fake_page.js):
// the layout the form decides reaches the page's elements.

#include "platform/button.h"
#include "platform/form.h"
#include "tests/support/application_stand_in.h"
#include "web/web_form.h"

#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// clang-format off
EM_JS(void, ResetPage, (int width, int height), {
  Module.host = new Module.host.constructor();
  Module.host.inner = [width, height];
});
// Changes only the page; the form learns of the new size when the test calls Resized().
EM_JS(void, ResizeViewport, (int width, int height), { Module.host.inner = [width, height]; Module.host.clamp(); });
// The index picks left, top, width or height, in that order.
EM_JS(int, ButtonBound, (int which), { return Module.host.buttons[0].bounds[which]; });
EM_JS(bool, ButtonShown, (), { return Module.host.buttons[0].shown; });
EM_JS(int, PagePosition, (int axis), { return Module.host.position[axis]; });
EM_JS(bool, PageFocused, (), { return Module.host.focused === 'page'; });
// The page keeps a button's index, the word 'page' or null as its focus; 0 is the first button.
EM_JS(bool, ButtonFocusedOnPage, (), { return Module.host.focused === 0; });
EM_JS(void, FocusNothing, (), { Module.host.focused = null; });
// clang-format on

std::array<int, 4> ButtonBounds()
{
    return {ButtonBound(0), ButtonBound(1), ButtonBound(2), ButtonBound(3)};
}

// The main window's stored layout, as FormLayout has it: one button at
// (160, 415), 657 x 25, stored at the vertical scroll position 257.
class WebForm : public testing::Test {
protected:
    // Puts a fresh page in place before the form is built, so the form's one button is buttons[0].
    // Stored at top 415 with the scroll position at 257, the button lies at 415 + 257 = 672 in the
    // unscrolled form and ends at x = 817, y = 697.
    void Make(int width, int height)
    {
        ResetPage(width, height);
        form = std::make_unique<TForm>();
        form->SetBounds(313, 223, 512, 491);
        form->SetStoredScrollPosition(0, 257);
        button = &form->AddButton();
        button->SetFont({});
        button->SetBounds(160, 415, 657, 25);
    }
    // The cast is unchecked and holds only where the form's peer is the web one.
    TWebForm& Page() { return static_cast<TWebForm&>(TPeers::Of(*form)); }

    std::unique_ptr<TForm> form;
    // Owned by the form; each Make() points it at the new form's button.
    TButton* button = nullptr;
};

TEST_F(WebForm, TheFocusedButtonIsWholeInViewAtTheLeastScroll)
{
    struct Case {
        int width, height;
        int scrollLeft, scrollTop;
        std::array<int, 4> button; // in client coordinates
    };
    // A scroll bar takes 17 pixels. At 800 x 460 both bars show and leave 783 x 443, so the scroll
    // is 817 - 783 = 34 and 697 - 443 = 254. 817 x 697 just fits with no bars; one column less
    // brings the horizontal bar, whose height then calls for the vertical one. At 500 x 300 the
    // button is wider than the 483 columns left, so its left edge is aligned: 160.
    const Case cases[] = {
        {800, 460, 34, 254, {126, 418, 657, 25}}, {1000, 500, 0, 197, {160, 475, 657, 25}},
        {1920, 1080, 0, 0, {160, 672, 657, 25}},  {817, 697, 0, 0, {160, 672, 657, 25}},
        {816, 697, 18, 17, {142, 655, 657, 25}},  {500, 300, 160, 414, {0, 258, 657, 25}},
    };
    for (const Case& c : cases) {
        Make(c.width, c.height);
        Page().Resized();
        TApplicationStandIn::ShowInRecordedState(*form);
        const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(PagePosition(0), c.scrollLeft) << at;
        EXPECT_EQ(PagePosition(1), c.scrollTop) << at;
        EXPECT_EQ(ButtonBounds(), c.button) << at;
        EXPECT_TRUE(ButtonShown()) << at;
        EXPECT_TRUE(ButtonFocusedOnPage()) << at;
    }
}

TEST_F(WebForm, OnceShownAResizeKeepsThePositionTheUserHasAndScrollingMovesTheButton)
{
    Make(1000, 500);
    TApplicationStandIn::ShowInRecordedState(*form);
    EXPECT_EQ(PagePosition(1), 197);
    Page().SetScrollPosition(TScrollAxis::Vertical, 50);
    Page().Scrolled();
    // 672 - 50.
    EXPECT_EQ(ButtonBound(1), 622);
    ResizeViewport(1000, 480);
    Page().Resized();
    // Bringing the focused button back into view would have taken 697 - 480 = 217.
    EXPECT_EQ(PagePosition(1), 50);
}

TEST_F(WebForm, HidingTheFocusedButtonFocusesThePageAndTakesTheScrollBarsAway)
{
    Make(800, 460);
    TApplicationStandIn::ShowInRecordedState(*form);
    button->SetVisible(false);
    EXPECT_FALSE(ButtonShown());
    EXPECT_TRUE(PageFocused());
    // With its only button hidden the form has nothing to scroll to, so the client area is the
    // whole viewport, not 783 x 443.
    EXPECT_EQ(Page().ClientSize(), (TClientSize{800, 460}));
    EXPECT_EQ(PagePosition(0), 0);
    EXPECT_EQ(PagePosition(1), 0);
    FocusNothing(); // as after another window took it
    Page().Activated();
    // The focus goes to the page, as the button is still hidden.
    EXPECT_TRUE(PageFocused());
}

} // namespace
