#include "win32_button.h"

#include "wide_text.h"
#include "win32_colors.h"
#include "win32_font.h"
#include "win32_form.h"

#include <stdexcept>

TWin32Button::TWin32Button(TButton& button, TWin32Form& owner)
    : button_(button),
      owner_(owner),
      window_(CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_TABSTOP | BS_OWNERDRAW, 0, 0, 0, 0, owner.Handle(),
                              nullptr, GetModuleHandleW(nullptr), nullptr))
{
    if (window_ == nullptr) throw std::runtime_error("Error creating window");
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    systemProcedure_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ButtonProcedure)));
}

TWin32Button::~TWin32Button()
{
    owner_.ForgetControl(*this);
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProcedure_));
        DestroyWindow(window_);
    }
    if (font_ != nullptr) DeleteObject(font_);
}

void TWin32Button::SetBounds(int left, int top, int width, int height)
{
    ShowWindow(window_, SW_SHOWNA); // first: the form's scroll range counts the visible controls
    owner_.PlaceControl(
        *this, RECT{owner_.Scaled(left), owner_.Scaled(top), owner_.Scaled(left + width), owner_.Scaled(top + height)});
}

void TWin32Button::SetCaption(const std::string& caption)
{
    SetWindowTextW(window_, ToWide(caption).c_str());
}

void TWin32Button::SetFont(const TFontDescription& font)
{
    const HFONT previous = font_;
    font_ = MakeFont(font, owner_.Dpi());
    textColor_ = ToColorRef(font.Color);
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    if (previous != nullptr) DeleteObject(previous);
}

bool TWin32Button::Visible() const
{
    return (GetWindowLongPtrW(window_, GWL_STYLE) & WS_VISIBLE) != 0;
}

void TWin32Button::SetVisible(bool visible)
{
    if (visible == Visible()) return;
    RECT former{};
    GetWindowRect(window_, &former);
    MapWindowPoints(nullptr, owner_.Handle(), reinterpret_cast<POINT*>(&former), 2);
    ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
    owner_.ControlVisibilityChanged(*this, former);
}

void TWin32Button::Draw(const DRAWITEMSTRUCT& item) const
{
    RECT face = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    FillRect(item.hDC, &face, GetSysColorBrush(COLOR_BTNFACE));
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
    if (item.itemState & ODS_FOCUS) {
        InflateRect(&face, -2, -2);
        DrawFocusRect(item.hDC, &face);
    }
}

LRESULT CALLBACK TWin32Button::ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* button = reinterpret_cast<TWin32Button*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    const bool repeated = (lParam & (LPARAM{1} << 30)) != 0;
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
        button->owner_.ScrollIntoView(*button);
        return result;
    }
    default: break;
    }
    return CallWindowProcW(button->systemProcedure_, window, message, wParam, lParam);
}
