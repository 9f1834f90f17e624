#include "app/form1_description.h"
#include "app/main_window.h"
#include "platform/application.h"
#include "platform/error_report.h"
#include "region/region_loader.h"
#include "tests/support/application_stand_in.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/msaa_child.h"
#include "tests/support/temp_dir.h"
#include "win32/text_fonts.h"
#include "win32/win32_button.h"
#include "win32/win32_form.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr COLORREF Red = RGB(255, 0, 0);

// Handles what the window system has queued until nothing more is.
void PumpMessages()
{
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Handles messages until the window system has done what the test waits
// for, or for at most ten seconds on a slow machine; says whether it did.
template <typename Condition>
bool PumpUntil(Condition done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        PumpMessages();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        Sleep(10);
    }
}

class Win32MainWindow : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        if (GetEnvironmentVariableW(L"DISPLAY", nullptr, 0) == 0) GTEST_SKIP() << "needs a display";
        TMainWindowFixture::SetUp();
    }

    // Then shows the window as Run does.
    void Start()
    {
        CreateForm1();
        TApplicationStandIn::ShowInRecordedState(*Form1);
        ASSERT_TRUE(PumpUntil([] { return IsWindowVisible(Window()) && GetFocus() == Button(); }));
    }

    static HWND Window() { return Win32WindowOf(*Form1).Handle(); }
    static HWND Button() { return Win32WindowOf(*Form1->Button1).Handle(); }
    static COLORREF At(int x, int y)
    {
        GdiFlush();
        return GetPixel(Win32WindowOf(*Form1).Surface().Dc(), x, y);
    }
    static void Type(HWND target, UINT message, wchar_t character)
    {
        SendMessageW(target, message, character, 1);
        PumpMessages();
    }
};

TEST_F(Win32MainWindow, StoredDescriptionIsAppliedBeforeTheWindowShows)
{
    CreateForm1();
    RECT outer{};
    GetWindowRect(Window(), &outer);
    EXPECT_EQ(outer.left, 313);
    EXPECT_EQ(outer.top, 223);
    EXPECT_EQ(outer.right - outer.left, 512);
    EXPECT_EQ(outer.bottom - outer.top, 491);
    wchar_t caption[16] = {};
    GetWindowTextW(Window(), caption, 16);
    EXPECT_STREQ(caption, L"Form1");
    EXPECT_FALSE(IsWindowVisible(Window()));
    EXPECT_EQ(Form1->WindowState(), wsMaximized);
    // The client area is shorter than the button's place: it scrolls, from
    // the stored position as far as the range allows, over the button.
    const int scrolled = GetScrollPos(Window(), SB_VERT);
    EXPECT_GT(scrolled, 0);
    EXPECT_LE(scrolled, 257);
    RECT button{};
    GetWindowRect(Button(), &button);
    MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&button), 2);
    EXPECT_EQ(button.left, 160);
    EXPECT_EQ(button.top, 415 + 257 - scrolled);
    EXPECT_EQ(At(5, 5), GetSysColor(COLOR_BTNFACE));
    EXPECT_TRUE(reports.empty());
}

TEST_F(Win32MainWindow, OpensMaximizedWithTheButtonFocusedAndKeysOnItDoNothing)
{
    Start();
    EXPECT_TRUE(IsZoomed(Window()));
    EXPECT_EQ(GetFocus(), Button());
    Type(Button(), WM_CHAR, L'a');
    Type(Button(), WM_CHAR, L'd');
    EXPECT_EQ(At(250, 680), GetSysColor(COLOR_BTNFACE));
    EXPECT_TRUE(IsWindowVisible(Button()));
}

TEST_F(Win32MainWindow, EnterClicksTheButtonWhichHidesForGoodAndDrawsTheMap)
{
    Start();
    SendMessageW(Button(), WM_KEYDOWN, VK_RETURN, 1);
    ASSERT_TRUE(PumpUntil([] { return !IsWindowVisible(Button()); }));
    EXPECT_FALSE(IsWindowVisible(Button()));
    EXPECT_EQ(GetFocus(), Window());
    EXPECT_EQ(At(250, 680), Red);
    EXPECT_EQ(GetScrollPos(Window(), SB_VERT), 0);
    EXPECT_EQ(At(480, 690), GetSysColor(COLOR_BTNFACE)); // where the button stood, right of the map
}

struct TComRelease {
    void operator()(IUnknown* object) const { object->Release(); }
};
using TClientObject = std::unique_ptr<IAccessible, TComRelease>;

// The client area's object, as a reader asks the window for it.
TClientObject ClientObjectOf(HWND window)
{
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))))
        return nullptr;
    return TClientObject(object);
}

std::wstring NameOf(IAccessible& object, long child)
{
    BSTR name = nullptr;
    if (object.get_accName(MsaaChild(child), &name) != S_OK || name == nullptr) return L"(none)";
    std::wstring text(name, SysStringLen(name));
    SysFreeString(name);
    return text;
}

long NumberOf(HRESULT (STDMETHODCALLTYPE IAccessible::*read)(VARIANT, VARIANT*), IAccessible& object, long child)
{
    VARIANT value;
    VariantInit(&value);
    return (object.*read)(MsaaChild(child), &value) == S_OK && value.vt == VT_I4 ? value.lVal : -1;
}

long ChildCountOf(IAccessible& object)
{
    long count = -1;
    return object.get_accChildCount(&count) == S_OK ? count : -1;
}

long FocusOf(IAccessible& object)
{
    VARIANT focus;
    VariantInit(&focus);
    return object.get_accFocus(&focus) == S_OK && focus.vt == VT_I4 ? focus.lVal : -1;
}

// What a screen reader is given of the client area through MSAA: the map,
// named and described as on the page, with no captions before the click;
// after it the focus and the 23 captions, in table order, which a pan
// keeps; once the window is gone, a reader still holding the object is
// told it is disconnected.
TEST_F(Win32MainWindow, AScreenReaderIsGivenTheMapItsFocusAndItsCaptions)
{
    Start();
    const TClientObject map = ClientObjectOf(Window());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(NameOf(*map, CHILDID_SELF), L"Карта Мордовии");
    BSTR description = nullptr;
    ASSERT_EQ(map->get_accDescription(MsaaChild(CHILDID_SELF), &description), S_OK);
    EXPECT_EQ(std::wstring(description), L"Клавиши a, d, w и s сдвигают карту.");
    SysFreeString(description);
    EXPECT_EQ(NumberOf(&IAccessible::get_accRole, *map, CHILDID_SELF), ROLE_SYSTEM_CLIENT);
    EXPECT_EQ(ChildCountOf(*map), 0);
    EXPECT_EQ(FocusOf(*map), -1) << "the button has the focus";

    SendMessageW(Button(), WM_KEYDOWN, VK_RETURN, 1);
    ASSERT_TRUE(PumpUntil([&] { return ChildCountOf(*map) == 23; }));
    EXPECT_EQ(FocusOf(*map), CHILDID_SELF);
    EXPECT_NE(NumberOf(&IAccessible::get_accState, *map, CHILDID_SELF) & STATE_SYSTEM_FOCUSED, 0);
    EXPECT_EQ(NameOf(*map, 1), L"First");
    for (long k = 2; k <= 23; ++k) EXPECT_EQ(NameOf(*map, k), L"C") << k;
    EXPECT_EQ(NumberOf(&IAccessible::get_accRole, *map, 23), ROLE_SYSTEM_STATICTEXT);
    EXPECT_EQ(NameOf(*map, 24), L"(none)");
    Type(Window(), WM_CHAR, L'a');
    EXPECT_EQ(ChildCountOf(*map), 23);

    delete Form1;
    Form1 = nullptr;
    long count = 0;
    EXPECT_EQ(map->get_accChildCount(&count), RPC_E_DISCONNECTED);
}

TEST_F(Win32MainWindow, OnlyTheFourLettersPanAndAltTypesNothing)
{
    Start();
    SendMessageW(Button(), BM_CLICK, 0, 0);
    ASSERT_TRUE(PumpUntil([] { return !IsWindowVisible(Button()); }));
    struct Case {
        UINT message;
        wchar_t key;
        int markerX, markerY;
    };
    for (const Case& c :
         {Case{WM_CHAR, L'a', 240, 680}, Case{WM_SYSCHAR, L'd', 240, 680}, Case{WM_CHAR, L'A', 240, 680},
          Case{WM_CHAR, L'\x01', 240, 680}, Case{WM_CHAR, L'd', 250, 680}, Case{WM_CHAR, L'w', 250, 670},
          Case{WM_CHAR, L's', 250, 680}, Case{WM_CHAR, L'\x444', 250, 680}}) { // Cyrillic ef, on the key of a
        Type(Window(), c.message, c.key);
        EXPECT_EQ(At(c.markerX, c.markerY), Red) << int{c.key};
        EXPECT_EQ(OffsetX, 500 - c.markerX) << int{c.key};
        EXPECT_EQ(OffsetY, 930 - c.markerY) << int{c.key};
    }
}

TEST_F(Win32MainWindow, ShortWindowShowsTheFocusedButtonAndItsClickTakesTheScrollBarsAway)
{
    CreateForm1(false); // in its normal state: 512 x 491, shorter than the button's place
    TApplicationStandIn::ShowInRecordedState(*Form1);
    ASSERT_TRUE(PumpUntil([] { return IsWindowVisible(Window()) && GetFocus() == Button(); }));
    ASSERT_FALSE(IsZoomed(Window()));
    EXPECT_EQ(GetFocus(), Button());
    RECT client{};
    GetClientRect(Window(), &client);
    RECT button{};
    GetWindowRect(Button(), &button);
    MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&button), 2);
    EXPECT_GE(button.top, 0);
    EXPECT_LE(button.bottom, client.bottom);
    EXPECT_TRUE(GetWindowLongPtrW(Window(), GWL_STYLE) & WS_VSCROLL);
    SendMessageW(Button(), BM_CLICK, 0, 0);
    EXPECT_TRUE(PumpUntil([] { return (GetWindowLongPtrW(Window(), GWL_STYLE) & WS_VSCROLL) == 0; }));
    EXPECT_FALSE(GetWindowLongPtrW(Window(), GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(GetScrollPos(Window(), SB_VERT), 0);
}

TEST_F(Win32MainWindow, LoadFailureIsReportedAndTheWindowStillOpens)
{
    std::filesystem::remove(dir.Path() / "raion7.krd");
    Start();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].Text, "File not found.");
    EXPECT_TRUE(IsWindowVisible(Window()));
    EXPECT_EQ(Regions.size(), 7U); // the six read before it, and the seventh as far as it got
}

// The task bar and Alt+Tab show the application's own window: of no size,
// titled by the title rule, with the program's icon, and owning the form,
// which has no task-bar button of its own. Minimizing the form minimizes
// the application, which hides the form; restoring it brings the form back
// as it was.
// The button as the system asks the form to draw it, onto a bitmap of the
// test's own: its pixels, row by row.
std::vector<COLORREF> DrawnButton(HWND form, HWND button, UINT state)
{
    RECT bounds{};
    GetClientRect(button, &bounds);
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, bounds.right, bounds.bottom);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = state;
    item.hwndItem = button;
    item.hDC = dc;
    item.rcItem = bounds;
    SendMessageW(form, WM_DRAWITEM, static_cast<WPARAM>(GetDlgCtrlID(button)), reinterpret_cast<LPARAM>(&item));
    std::vector<COLORREF> pixels;
    for (int y = 0; y < bounds.bottom; ++y)
        for (int x = 0; x < bounds.right; ++x) pixels.push_back(GetPixel(dc, x, y));
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// The box of the pixels of a drawn button, inside its edges, that are not
// its face: where its caption's ink went, and its focus rectangle's.
RECT InkInside(const std::vector<COLORREF>& pixels, HWND button)
{
    RECT bounds{};
    GetClientRect(button, &bounds);
    RECT ink{bounds.right, bounds.bottom, 0, 0};
    for (LONG y = 2; y < bounds.bottom - 2; ++y)
        for (LONG x = 2; x < bounds.right - 2; ++x)
            if (pixels[static_cast<std::size_t>(y * bounds.right + x)] != GetSysColor(COLOR_BTNFACE))
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                       std::max(ink.bottom, y + 1)};
    return ink;
}

// At every density the caption is what it is at 96 dpi, scaled as the
// button is, and centred in it, whichever face writes it.
TEST_F(Win32MainWindow, TheButtonsCaptionScalesWithTheButtonAtEveryDensity)
{
    CreateForm1(false);
    TApplicationStandIn::ShowInRecordedState(*Form1);
    ASSERT_TRUE(PumpUntil([] { return IsWindowVisible(Window()) != FALSE; }));
    ASSERT_EQ(Win32WindowOf(*Form1).ClientDpi(), 96);
    const RECT at96 = InkInside(DrawnButton(Window(), Button(), 0), Button());
    ASSERT_GT(at96.right - at96.left, 100);
    for (const int dpi : {120, 144}) {
        RECT suggested{0, 0, MulDiv(512, dpi, 96), MulDiv(491, dpi, 96)};
        SendMessageW(Window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        PumpMessages();
        RECT button{};
        GetClientRect(Button(), &button);
        ASSERT_EQ(button.right, MulDiv(657, dpi, 96));
        const RECT ink = InkInside(DrawnButton(Window(), Button(), 0), Button());
        const double scale = dpi / 96.0;
        EXPECT_NEAR(ink.right - ink.left, (at96.right - at96.left) * scale, 1) << dpi;
        EXPECT_NEAR(ink.bottom - ink.top, (at96.bottom - at96.top) * scale, 1) << dpi;
        EXPECT_NEAR(ink.left, button.right - ink.right, 2) << dpi;
        EXPECT_NEAR(ink.top, button.bottom - ink.bottom, 2) << dpi;
    }
}

// Drawn as a push button's: inside the face, and never over the caption.
TEST_F(Win32MainWindow, TheFocusRectangleStandsInsideTheFaceClearOfTheCaption)
{
    Start();
    const std::vector<COLORREF> plain = DrawnButton(Window(), Button(), 0);
    const std::vector<COLORREF> focused = DrawnButton(Window(), Button(), ODS_FOCUS);
    RECT bounds{};
    GetClientRect(Button(), &bounds);
    int changed = 0;
    for (LONG y = 0; y < bounds.bottom; ++y) {
        for (LONG x = 0; x < bounds.right; ++x) {
            const auto at = static_cast<std::size_t>(y * bounds.right + x);
            if (plain[at] == focused[at]) continue;
            ++changed;
            EXPECT_EQ(plain[at], GetSysColor(COLOR_BTNFACE)) << "over the caption at " << x << "," << y;
            EXPECT_TRUE(x >= 2 && y >= 2 && x < bounds.right - 2 && y < bounds.bottom - 2) << x << "," << y;
        }
    }
    EXPECT_GT(changed, 100);
}

// The cue changes the form is sent, in order.
std::vector<WPARAM> cueChanges;
LRESULT CALLBACK RecordCueChanges(int code, WPARAM wParam, LPARAM lParam)
{
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent.message == WM_CHANGEUISTATE && sent.hwnd == Win32WindowOf(*Form1).Handle())
        cueChanges.push_back(sent.wParam);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// As a dialog: its cues start as the last input says, and Tab, the arrows
// and Alt show them; other keys leave them.
TEST_F(Win32MainWindow, TheFormStartsItsKeyboardCuesAsADialogAndTheKeyboardShowsThem)
{
    cueChanges.clear();
    CreateForm1();
    const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, &RecordCueChanges, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    TApplicationStandIn::ShowInRecordedState(*Form1);
    PumpUntil([] { return IsWindowVisible(Window()) != FALSE; });
    const std::vector<WPARAM> atStart = cueChanges;
    SendMessageW(Button(), WM_KEYDOWN, 'A', 1);
    const std::size_t afterA = cueChanges.size();
    SendMessageW(Button(), WM_KEYDOWN, VK_TAB, 1);
    SendMessageW(Button(), WM_KEYDOWN, VK_RIGHT, 1);
    SendMessageW(Button(), WM_SYSKEYDOWN, VK_MENU, 1 | (LPARAM{1} << 29));
    UnhookWindowsHookEx(hook);
    const WPARAM hidden = UISF_HIDEFOCUS | UISF_HIDEACCEL;
    ASSERT_FALSE(atStart.empty());
    EXPECT_EQ(atStart.front(), MAKEWPARAM(UIS_INITIALIZE, hidden));
    EXPECT_EQ(afterA, atStart.size());
    const std::vector<WPARAM> byKeys(cueChanges.begin() + static_cast<std::ptrdiff_t>(afterA), cueChanges.end());
    EXPECT_EQ(byKeys, (std::vector<WPARAM>{MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS),
                                           MAKEWPARAM(UIS_CLEAR, hidden)}));
}

// The focus rectangle shows as the system's keyboard cues say: with the
// cues hidden (ODS_NOFOCUSRECT) the focused button looks as an unfocused one.
TEST_F(Win32MainWindow, TheFocusedButtonShowsItsFocusRectangleOnlyWhereTheCuesAreShown)
{
    Start();
    const std::vector<COLORREF> plain = DrawnButton(Window(), Button(), 0);
    EXPECT_NE(DrawnButton(Window(), Button(), ODS_FOCUS), plain);
    EXPECT_EQ(DrawnButton(Window(), Button(), ODS_FOCUS | ODS_NOFOCUSRECT), plain);
}

TEST_F(Win32MainWindow, TheApplicationWindowCarriesTheTitleAndOwnsTheForm)
{
    char path[] = "ignored";
    char* argv[] = {path, nullptr};
    TApplication application(1, argv);
    CreateForm1();
    const HWND owner = GetWindow(Window(), GW_OWNER);
    ASSERT_NE(owner, nullptr);
    wchar_t title[64] = {};
    GetWindowTextW(owner, title, 64);
    EXPECT_STREQ(title, L"win32_app_tests"); // the test program's own file name
    EXPECT_EQ(GetWindowLongPtrW(owner, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
    EXPECT_EQ(GetWindowLongPtrW(Window(), GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
    EXPECT_EQ(GetClassLongPtrW(owner, GCLP_HICON), GetClassLongPtrW(Window(), GCLP_HICON)); // the program's icon
    RECT bounds{};
    GetWindowRect(owner, &bounds);
    EXPECT_TRUE(IsRectEmpty(&bounds));

    TApplicationStandIn::ShowInRecordedState(*Form1);
    EXPECT_TRUE(PumpUntil([owner] { return IsWindowVisible(owner) != FALSE; }));
    EXPECT_TRUE(IsWindowVisible(owner));
    SendMessageW(Window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(PumpUntil([owner] { return IsIconic(owner) && !IsWindowVisible(Window()); }));
    EXPECT_TRUE(IsIconic(owner));
    EXPECT_FALSE(IsWindowVisible(Window()));
    SendMessageW(owner, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(PumpUntil([owner] { return !IsIconic(owner) && IsWindowVisible(Window()); }));
    EXPECT_FALSE(IsIconic(owner));
    EXPECT_TRUE(IsWindowVisible(Window()));
    EXPECT_TRUE(IsZoomed(Window()));
    delete Form1; // before the application window that owns it
    Form1 = nullptr;
}

// What a move to a screen of twice the density sends: the window takes the
// suggested rectangle, the button and both fonts grow to the new density.
TEST_F(Win32MainWindow, AMoveToADenserScreenRescalesTheButtonAndTheFonts)
{
    CreateForm1(false);
    TApplicationStandIn::ShowInRecordedState(*Form1);
    ASSERT_TRUE(PumpUntil([] { return IsWindowVisible(Window()) != FALSE; }));
    const int dpi = Win32WindowOf(*Form1).ClientDpi();
    RECT suggested{100, 50, 100 + 1024, 50 + 982};
    SendMessageW(Window(), WM_DPICHANGED, MAKEWPARAM(2 * dpi, 2 * dpi), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_TRUE(PumpUntil([&suggested] {
        RECT outer{};
        GetWindowRect(Window(), &outer);
        return EqualRect(&outer, &suggested) != FALSE;
    }));
    RECT outer{};
    GetWindowRect(Window(), &outer);
    EXPECT_TRUE(EqualRect(&outer, &suggested));
    RECT button{};
    GetWindowRect(Button(), &button);
    EXPECT_EQ(button.right - button.left, MulDiv(817, 2 * dpi, 96) - MulDiv(160, 2 * dpi, 96));
    EXPECT_EQ(button.bottom - button.top, MulDiv(440, 2 * dpi, 96) - MulDiv(415, 2 * dpi, 96));

    // The window's text is as tall as at the first density, twice over,
    // whatever sizes the stored face comes in.
    const int once = TTextFonts(Form1Description().Font, dpi).CellHeight();
    EXPECT_NEAR(Form1->Canvas().TextHeight("0"), 2 * once, 1);
    const auto buttonFont = reinterpret_cast<HFONT>(SendMessageW(Button(), WM_GETFONT, 0, 0));
    LOGFONTW logical{};
    GetObjectW(buttonFont, sizeof logical, &logical);
    EXPECT_EQ(logical.lfHeight, MulDiv(Form1Description().Buttons.at(0).Font.Height, 2 * dpi, 96));
}

} // namespace
