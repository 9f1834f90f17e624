#include "win32/win32_button.h"

#include "win32/reflected_messages.h"
#include "win32/wide_text.h"
#include "win32/win32_colors.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Where a length centred between two edges starts, as DrawText places it.
int CentredStart(LONG from, LONG to, LONG length)
{
    return static_cast<int>(from + (to - from - length) / 2);
}

RECT Moved(RECT box, int x, int y)
{
    OffsetRect(&box, x, y);
    return box;
}

// Inside the face, as a push button's, and each side a pixel clear of the
// caption's ink where the face has room for it.
RECT FocusRectangle(const RECT& face, const RECT& ink)
{
    RECT focus = face;
    InflateRect(&focus, -2, -2);
    focus.left = std::max(face.left, std::min(focus.left, ink.left - 2));
    focus.top = std::max(face.top, std::min(focus.top, ink.top - 2));
    focus.right = std::min(face.right, std::max(focus.right, ink.right + 2));
    focus.bottom = std::min(face.bottom, std::max(focus.bottom, ink.bottom + 2));
    return focus;
}

// The keys that move through a dialog show its keyboard cues, as the
// dialog manager does: Tab and the arrows the focus, Alt the access keys too.
WORD CuesShownBy(UINT message, WPARAM key)
{
    if (message == WM_SYSKEYDOWN && key == VK_MENU) return UISF_HIDEFOCUS | UISF_HIDEACCEL;
    const bool moves = key == VK_TAB || key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
    return message == WM_KEYDOWN && moves ? UISF_HIDEFOCUS : 0;
}

} // namespace

TWin32Button::TWin32Button(TButton& button, HWND parent)
    : button_(button),
      window_(CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_TABSTOP | BS_OWNERDRAW, 0, 0, 0, 0, parent, nullptr,
                              GetModuleHandleW(nullptr), nullptr))
{
    if (window_ == nullptr) throw std::runtime_error("Error creating window");
    // Stored before the procedure is replaced, since ButtonProcedure reads it back and uses it
    // without a check.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    systemProcedure_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ButtonProcedure)));
}

TWin32Button::~TWin32Button()
{
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProcedure_));
        DestroyWindow(window_);
    }
}

void TWin32Button::SetCaption(const std::string& caption)
{
    caption_ = ToWide(caption);
    SetWindowTextW(window_, caption_.c_str());
    LayOutCaption();
}

void TWin32Button::SetFont(const TFontDescription& font, int dpi)
{
    auto fonts = std::make_unique<TTextFonts>(font, dpi);
    textColor_ = ColorRefOf(SystemPixelPalette().Pixel(font.Color));
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts->Stored()), TRUE);
    fonts_ = std::move(fonts);
    font_ = font;
    dpi_ = dpi;
    LayOutCaption();
}

// Where the stored font has no size for the density, the caption is the
// one it is at 96 dpi, in the font that writes it there, scaled.
void TWin32Button::LayOutCaption()
{
    fitted_.reset();
    if (fonts_ == nullptr) return;
    if (fonts_->StoredWrites(caption_)) {
        storedInk_ = InkOf(fonts_->Stored(), caption_);
        storedExtent_ = ExtentOf(fonts_->Stored(), caption_);
        return;
    }
    const TTextFonts at96(font_, 96);
    const RECT ink = InkOf(at96.For(caption_), caption_);
    LOGFONTW face{};
    GetObjectW(fonts_->Substitute(), sizeof face, &face);
    fitted_ = std::make_unique<TFittedText>(
        face, caption_, SIZE{MulDiv(ink.right - ink.left, dpi_, 96), MulDiv(ink.bottom - ink.top, dpi_, 96)});
}

void TWin32Button::MoveTo(const TClientRect& bounds)
{
    MoveWindow(window_, bounds.Left, bounds.Top, bounds.Width, bounds.Height, TRUE);
    InvalidateRect(GetParent(window_), nullptr, FALSE); // what the button uncovered
}

void TWin32Button::SetShown(bool shown)
{
    ShowWindow(window_, shown ? SW_SHOWNA : SW_HIDE);
}

void TWin32Button::Draw(const DRAWITEMSTRUCT& item) const
{
    RECT face = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    FillRect(item.hDC, &face, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(item.hDC, &face, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
    RECT label = face;
    if (pressed) OffsetRect(&label, 1, 1);
    const RECT ink = WriteCaption(item.hDC, label);
    // The focus shows as the system's keyboard cues say: hidden until the
    // keyboard is used, where the user has it so.
    if ((item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0) {
        const RECT focus = FocusRectangle(face, ink);
        DrawFocusRect(item.hDC, &focus);
    }
}

RECT TWin32Button::WriteCaption(HDC dc, const RECT& label) const
{
    SetTextColor(dc, textColor_);
    SetBkMode(dc, TRANSPARENT);
    if (fitted_ != nullptr) {
        const RECT& ink = fitted_->Ink();
        const int x = CentredStart(label.left, label.right, ink.right - ink.left) - ink.left;
        const int y = CentredStart(label.top, label.bottom, ink.bottom - ink.top) - ink.top;
        fitted_->WriteAt(dc, x, y);
        return Moved(ink, x, y);
    }
    const HGDIOBJ previous =
        SelectObject(dc, fonts_ != nullptr ? fonts_->Stored() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    RECT box = label;
    DrawTextW(dc, caption_.c_str(), -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dc, previous);
    return Moved(storedInk_, CentredStart(label.left, label.right, storedExtent_.cx),
                 CentredStart(label.top, label.bottom, storedExtent_.cy));
}

LRESULT CALLBACK TWin32Button::ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* button = reinterpret_cast<TWin32Button*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    const bool repeated = (lParam & (LPARAM{1} << 30)) != 0;
    if (const WORD cues = CuesShownBy(message, wParam); cues != 0)
        SendMessageW(GetAncestor(window, GA_ROOT), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, cues), 0);
    switch (message) {
    case WM_KEYDOWN:
        if (wParam == VK_RETURN) {
            if (!repeated) SendMessageW(window, BM_CLICK, 0, 0);
            return 0;
        }
        break;
    case WM_CHAR: return 0; // typed on the button, for no one else
    case WM_SETFOCUS: {
        const LRESULT result = CallWindowProcW(button->systemProcedure_, window, message, wParam, lParam);
        button->button_.FocusEntered(Badge());
        return result;
    }
    case ReflectedCommand:
        if (HIWORD(wParam) == BN_CLICKED) button->button_.Click(Badge());
        return 0;
    case ReflectedDrawItem: button->Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    default: break;
    }
    return CallWindowProcW(button->systemProcedure_, window, message, wParam, lParam);
}
