/*
 * Wraps a system BUTTON window as the peer of a TButton. The constructor puts ButtonProcedure in
 * place of the system's procedure; it reports focus and clicks to the TButton, draws on request
 * and passes other messages on. Clicks and drawing arrive as reflected messages, so the parent
 * must send its WM_COMMAND and WM_DRAWITEM back for either to work.
 */
#include "win32_button.h"

#include "reflected_messages.h"
#include "wide_text.h"
#include "win32_colors.h"
#include "win32_font.h"

#include <stdexcept>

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
    // A parent destroys its child windows along with itself, so the window may be gone already.
    // Otherwise the system's procedure goes back first, so that messages sent during destruction
    // no longer reach this object.
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProcedure_));
        DestroyWindow(window_);
    }
    if (font_ != nullptr) DeleteObject(font_);
}

void TWin32Button::SetCaption(const std::string& caption)
{
    SetWindowTextW(window_, ToWide(caption).c_str());
}

void TWin32Button::SetFont(const TFontDescription& font, int dpi)
{
    const HFONT previous = font_;
    font_ = MakeFont(font, dpi);
    textColor_ = ToColorRef(font.Color);
    // The window gets the new font before the old one is deleted, so it is not left with a dead
    // handle.
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    if (previous != nullptr) DeleteObject(previous);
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
    // BF_ADJUST shrinks face to the area inside the edge, which the label and the focus rectangle
    // then use.
    DrawEdge(item.hDC, &face, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
    wchar_t text[256] = {};
    GetWindowTextW(window_, text, 256);
    const HGDIOBJ previous = SelectObject(item.hDC, font_ != nullptr ? font_ : GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(item.hDC, textColor_);
    SetBkMode(item.hDC, TRANSPARENT);
    RECT label = face;
    if (pressed) OffsetRect(&label, 1, 1);
    DrawTextW(item.hDC, text, -1, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(item.hDC, previous);
    // The focus shows as the system's keyboard cues say: hidden until the
    // keyboard is used, where the user has it so.
    if ((item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0) {
        InflateRect(&face, -2, -2);
        DrawFocusRect(item.hDC, &face);
    }
}

LRESULT CALLBACK TWin32Button::ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* button = reinterpret_cast<TWin32Button*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Bit 30 is set when the key was already down, so holding Enter clicks once.
    const bool repeated = (lParam & (LPARAM{1} << 30)) != 0;
    switch (message) {
    case WM_KEYDOWN:
        if (wParam == VK_RETURN) {
            // BM_CLICK makes the system notify the parent, so Enter takes the same path as a mouse
            // click.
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
