#include "win32_form.h"

#include "error_report.h"
#include "scroll_to_show.h"
#include "wide_text.h"
#include "win32_button.h"
#include "win32_colors.h"
#include "win32_font.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr const wchar_t* FormClassName = L"MordoviaMapForm";
constexpr int LineScrollStep = 8;

int ScreenDpi()
{
    const HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

void RegisterFormClass(WNDPROC procedure)
{
    static const bool registered = [procedure] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hIcon = LoadIconW(windowClass.hInstance, L"MAINICON");
        windowClass.hIconSm = windowClass.hIcon;
        windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // the arrow
        windowClass.lpszClassName = FormClassName;
        return RegisterClassExW(&windowClass) != 0;
    }();
    if (!registered) throw std::runtime_error("Error creating window class");
}

// The character in the system's single-byte code page, if it has one.
bool ToCodePageByte(wchar_t character, char& byte)
{
    char bytes[4];
    BOOL substituted = FALSE;
    const int length =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, &character, 1, bytes, sizeof bytes, nullptr, &substituted);
    if (length != 1 || substituted) return false;
    byte = bytes[0];
    return true;
}

} // namespace

std::unique_ptr<TFormPeer> MakeFormPeer(TForm& form)
{
    return std::make_unique<TWin32Form>(form);
}

TWin32Form::TWin32Form(TForm& form)
    : form_(form),
      dpi_(ScreenDpi()),
      surface_({GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}, GetSysColor(COLOR_BTNFACE))
{
    RegisterFormClass(&WindowProcedure);
    window_ = CreateWindowExW(0, FormClassName, L"", WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                              GetModuleHandleW(nullptr), this);
    if (window_ == nullptr) throw std::runtime_error("Error creating window");
    canvas_.Attach(surface_.Dc(), surface_.Size());
    UpdateScrolling();
}

TWin32Form::~TWin32Form()
{
    if (window_ != nullptr) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    if (font_ != nullptr) DeleteObject(font_);
}

std::unique_ptr<TButtonPeer> TWin32Form::MakeButtonPeer(TButton& button)
{
    return std::make_unique<TWin32Button>(button, *this);
}

void TWin32Form::SetCaption(const std::string& caption)
{
    SetWindowTextW(window_, ToWide(caption).c_str());
}

void TWin32Form::SetBounds(int left, int top, int width, int height)
{
    MoveWindow(window_, Scaled(left), Scaled(top), Scaled(width), Scaled(height), TRUE);
}

void TWin32Form::SetColor(TColor color)
{
    surface_.SetBackground(ToColorRef(color));
    Repaint();
}

void TWin32Form::SetFont(const TFontDescription& font)
{
    const HFONT previous = font_;
    font_ = MakeFont(font, dpi_);
    canvas_.SetFont(font_);
    if (previous != nullptr) DeleteObject(previous);
}

void TWin32Form::SetStoredScrollPosition(int left, int top)
{
    storedScroll_ = {Scaled(left), Scaled(top)};
}

void TWin32Form::ApplyWindowState(TWindowState state)
{
    if (shown_) ShowWindow(window_, state == wsMaximized ? SW_MAXIMIZE : SW_RESTORE);
}

void TWin32Form::Repaint()
{
    surface_.Clear();
    InvalidateRect(window_, nullptr, FALSE);
}

TCanvas& TWin32Form::Canvas()
{
    return canvas_;
}

void TWin32Form::ShowInRecordedState(TWindowState state)
{
    ShowWindow(window_, state == wsMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    shown_ = true;
    UpdateScrolling();
    UpdateWindow(window_);
    SetForegroundWindow(window_);
    FocusFirstControlOrSelf();
}

void TWin32Form::MessageDone()
{
    GdiFlush();
    InvalidateRect(window_, nullptr, FALSE);
    UpdateWindow(window_);
}

SIZE TWin32Form::ClientSize() const
{
    RECT client{};
    GetClientRect(window_, &client);
    return {client.right, client.bottom};
}

POINT TWin32Form::ScrollPosition() const
{
    return {GetScrollPos(window_, SB_HORZ), GetScrollPos(window_, SB_VERT)};
}

void TWin32Form::PlaceControl(TWin32Button& control, const RECT& storedBounds)
{
    RECT content = storedBounds;
    OffsetRect(&content, storedScroll_.x, storedScroll_.y);
    placements_.push_back({&control, content});
    UpdateScrolling();
}

void TWin32Form::ForgetControl(TWin32Button& control)
{
    std::erase_if(placements_, [&](const TPlacement& p) { return p.Control == &control; });
}

void TWin32Form::ControlVisibilityChanged(TWin32Button& control, const RECT& formerClientArea)
{
    const HWND focus = GetFocus();
    if (!control.Visible() && (focus == nullptr || focus == control.Handle())) SetFocus(window_);
    const SIZE before = ClientSize();
    UpdateScrolling();
    const SIZE after = ClientSize();
    surface_.Clear(formerClientArea);
    // Whatever the scroll bars gave back to the client area.
    surface_.Clear(RECT{before.cx, 0, after.cx, after.cy});
    surface_.Clear(RECT{0, before.cy, after.cx, after.cy});
    InvalidateRect(window_, nullptr, FALSE);
}

void TWin32Form::ScrollIntoView(const TWin32Button& control)
{
    for (const TPlacement& placement : placements_) {
        if (placement.Control != &control) continue;
        const RECT& r = placement.Content;
        const SIZE visible = ClientSize();
        const POINT at = ScrollPosition();
        SetScrollPos(window_, SB_HORZ, ScrollToShow(at.x, visible.cx, r.left, r.right - r.left), TRUE);
        SetScrollPos(window_, SB_VERT, ScrollToShow(at.y, visible.cy, r.top, r.bottom - r.top), TRUE);
        PositionControls();
    }
}

SIZE TWin32Form::ContentExtent() const
{
    SIZE extent{0, 0};
    for (const TPlacement& placement : placements_) {
        if (!placement.Control->Visible()) continue;
        extent.cx = std::max(extent.cx, placement.Content.right);
        extent.cy = std::max(extent.cy, placement.Content.bottom);
    }
    return extent;
}

void TWin32Form::UpdateScrolling()
{
    if (updatingScrolling_ || window_ == nullptr) return;
    updatingScrolling_ = true;
    // A scroll bar that comes or goes changes the room on the other axis:
    // settle both before going on. A bar whose page covers its range hides.
    const SIZE extent = ContentExtent();
    for (int round = 0; round < 3; ++round) {
        const SIZE visible = ClientSize();
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE;
        info.nMax = std::max<LONG>(extent.cx - 1, 0);
        info.nPage = static_cast<UINT>(std::max<LONG>(visible.cx, 1));
        SetScrollInfo(window_, SB_HORZ, &info, TRUE);
        info.nMax = std::max<LONG>(extent.cy - 1, 0);
        info.nPage = static_cast<UINT>(std::max<LONG>(visible.cy, 1));
        SetScrollInfo(window_, SB_VERT, &info, TRUE);
        const SIZE now = ClientSize();
        if (now.cx == visible.cx && now.cy == visible.cy) break;
    }
    if (!shown_) {
        SetScrollPos(window_, SB_HORZ, storedScroll_.x, TRUE);
        SetScrollPos(window_, SB_VERT, storedScroll_.y, TRUE);
    }
    surface_.GrowToCover(ClientSize());
    canvas_.Attach(surface_.Dc(), surface_.Size());
    PositionControls();
    updatingScrolling_ = false;
}

void TWin32Form::PositionControls()
{
    const POINT origin = ScrollPosition();
    for (const TPlacement& placement : placements_) {
        const RECT& r = placement.Content;
        MoveWindow(placement.Control->Handle(), r.left - origin.x, r.top - origin.y, r.right - r.left, r.bottom - r.top,
                   TRUE);
    }
    InvalidateRect(window_, nullptr, FALSE);
}

void TWin32Form::FocusFirstControlOrSelf()
{
    for (const TPlacement& placement : placements_) {
        if (placement.Control->Visible() && IsWindowEnabled(placement.Control->Handle())) {
            SetFocus(placement.Control->Handle());
            return;
        }
    }
    SetFocus(window_);
}

void TWin32Form::Scroll(int bar, WORD request)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(window_, bar, &info);
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP: position -= LineScrollStep; break;
    case SB_LINEDOWN: position += LineScrollStep; break;
    case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = info.nMin; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
    }
    SetScrollPos(window_, bar, position, TRUE); // the system keeps it in range
    PositionControls();
}

void TWin32Form::Paint()
{
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(window_, &paint);
    if (dc != nullptr) surface_.PaintOnto(dc, paint.rcPaint);
    EndPaint(window_, &paint);
}

void TWin32Form::KeyTyped(wchar_t character)
{
    char key = 0;
    if (!ToCodePageByte(character, key)) return;
    RunHandler([&] {
        if (form_.OnKeyPress) form_.OnKeyPress(key);
    });
    MessageDone();
}

TWin32Button* TWin32Form::ControlWith(HWND handle) const
{
    for (const TPlacement& placement : placements_)
        if (placement.Control->Handle() == handle) return placement.Control;
    return nullptr;
}

void TWin32Form::Clicked(HWND control)
{
    TWin32Button* clicked = ControlWith(control);
    if (clicked == nullptr) return;
    TButton& button = clicked->Button();
    if (button.OnClick) RunHandler(button.OnClick);
    MessageDone();
}

LRESULT CALLBACK TWin32Form::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* form = reinterpret_cast<TWin32Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr || form->window_ == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return form->HandleMessage(message, wParam, lParam);
}

LRESULT TWin32Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND: return 1; // painting covers the whole area
    case WM_SIZE: UpdateScrolling(); return 0;
    case WM_HSCROLL: Scroll(SB_HORZ, LOWORD(wParam)); return 0;
    case WM_VSCROLL: Scroll(SB_VERT, LOWORD(wParam)); return 0;
    case WM_CHAR: KeyTyped(static_cast<wchar_t>(wParam)); return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) Clicked(reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (const TWin32Button* control = ControlWith(item.hwndItem)) control->Draw(item);
        return TRUE;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (focus == nullptr || focus == window_ || !IsWindowVisible(focus)) FocusFirstControlOrSelf();
            return 0;
        }
        break;
    case WM_DESTROY:
        window_ = nullptr;
        PostQuitMessage(0);
        return 0;
    default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}
