#include "app/main_window.h"
#include "null/null_peers.h"
#include "tests/support/application_stand_in.h"
#include "tests/support/main_window_fixture.h"

#include <gtest/gtest.h>

namespace {

// The surface's pixels in the null system's palette.
constexpr std::uint32_t Red = 0xFFFF0000, White = 0xFFFFFFFF;

// The program on the null window system: it starts, loads the map, takes
// the click and the keys a test gives it, and draws into memory.
class NullMainWindow : public TMainWindowFixture {
protected:
    void Start()
    {
        NullScreen() = {};
        CreateForm1();
        TApplicationStandIn::ShowInRecordedState(*Form1);
    }
    static TNullFormPeer& Window() { return NullWindowOf(*Form1); }
    static std::uint32_t At(int x, int y)
    {
        TNullFormPeer::Present(*Form1);
        return Window().surface.At(x, y);
    }
};

TEST_F(NullMainWindow, StartsWithTheStoredDescriptionAndTheButtonFocused)
{
    Start();
    EXPECT_EQ(Window().caption, "Form1");
    EXPECT_EQ(Window().state, wsMaximized);
    ASSERT_EQ(Window().buttons.size(), 1U);
    EXPECT_EQ(Window().buttons[0]->caption, "Нарисовать карту Мордовии");
    EXPECT_TRUE(Window().buttons[0]->Focused());
    EXPECT_TRUE(reports.empty());
    TNullFormPeer::Type(*Form1, 'd');
    EXPECT_NE(At(250, 680), Red) << "no map before the click";
}

TEST_F(NullMainWindow, TheClickDrawsTheMapAndTheKeysPanIt)
{
    Start();
    NullWindowOf(*Form1->Button1).Click();
    EXPECT_FALSE(Window().buttons[0]->shown);
    EXPECT_EQ(At(250, 680), Red); // region 1's marker (500, 930), where the button stood
    EXPECT_EQ(At(210, 670), White);
    TNullFormPeer::Type(*Form1, 'd');
    EXPECT_EQ(At(260, 680), Red);
    EXPECT_NE(At(250 - 7, 680), Red);
    for (const char key : {'a', 'w', 's', 'q'}) TNullFormPeer::Type(*Form1, key);
    EXPECT_EQ(At(250, 680), Red);
    EXPECT_EQ(OffsetX, OffsetY);
}

} // namespace
