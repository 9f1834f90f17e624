#include "win32/win32_form.h"

#include "frame/damage_list.h"
#include "pixel/pixel_palette.h"
#include "text/caption_text.h"
#include "win32/application_window.h"
#include "win32/reflected_messages.h"
#include "win32/text_fonts.h"
#include "win32/wide_text.h"
#include "win32/win32_button.h"
#include "win32/win32_colors.h"
#include "win32/window_class.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

constexpr const wchar_t* FormClassName = L"MordoviaMapForm";
constexpr int LineScrollStep = 8;
// Posted to itself when shown again with its owner; see HandleMessage.
constexpr UINT FollowMaximizedState = WM_APP + 16;

int ScreenDpi()
{
    const HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

int ScrollBarOf(TScrollAxis axis)
{
    return axis == TScrollAxis::Horizontal ? SB_HORZ : SB_VERT;
}

} // namespace

std::unique_ptr<TFormPeer> MakeWin32FormPeer(TForm& form)
{
    return std::make_unique<TWin32Form>(form);
}

TWin32Form::TWin32Form(TForm& form) : form_(form), dpi_(ScreenDpi()), surface_({1, 1}, Palette().ButtonFace)
{
    RegisterProgramWindowClass(FormClassName, &WindowProcedure);
    const HWND created = CreateWindowExW(
        0, FormClassName, L"", WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN, CW_USEDEFAULT,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, ApplicationWindow(), nullptr, GetModuleHandleW(nullptr), this);
    if (created == nullptr) throw std::runtime_error("Error creating window");
    // No content yet, so no scroll bars; hidden before the window is ours,
    // so that what this sends does not reach a form still being made.
    ShowScrollBar(created, SB_BOTH, FALSE);
    window_ = created;
    accessible_ = new TMapAccessible(created);
    glyphs_.SetFont(nullptr, GetSysColor(COLOR_WINDOWTEXT));
}

TWin32Form::~TWin32Form()
{
    if (window_ != nullptr) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    accessible_->Disconnect();
    accessible_->Release();
}

// Decoded as the glyphs decode them, so a screen reader reads what shows.
void TWin32Form::ShowTexts(std::span<const std::string> texts)
{
    std::vector<std::wstring> captions;
    captions.reserve(texts.size());
    for (const std::string& text : texts) captions.push_back(ToWide(CaptionToText(text)));
    accessible_->ShowTexts(std::move(captions));
}

std::unique_ptr<TButtonPeer> TWin32Form::MakeButtonPeer(TButton& button)
{
    return std::make_unique<TWin32Button>(button, window_);
}

void TWin32Form::SetCaption(const std::string& caption)
{
    SetWindowTextW(window_, ToWide(caption).c_str());
}

void TWin32Form::SetBounds(const TClientRect& outer)
{
    MoveWindow(window_, outer.Left, outer.Top, outer.Width, outer.Height, TRUE);
}

TPixelPalette TWin32Form::Palette() const
{
    return SystemPixelPalette();
}

// The font's size follows the window's density; GDI's colours name blue
// in the low byte, the surface's pixels red.
void TWin32Form::SetFont(const TFontDescription& font, double /*scale*/, std::uint32_t colour)
{
    auto fonts = std::make_unique<TTextFonts>(font, dpi_);
    glyphs_.SetFont(fonts.get(), RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF));
    fonts_ = std::move(fonts);
}

TClientSize TWin32Form::ScreenSize() const
{
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

void TWin32Form::ApplyWindowState(TWindowState state)
{
    ShowWindow(window_, state == wsMaximized ? SW_MAXIMIZE : SW_RESTORE);
}

void TWin32Form::Show(TWindowState state)
{
    const HWND owner = GetWindow(window_, GW_OWNER);
    if (owner != nullptr) ShowWindow(owner, SW_SHOWNA); // its task-bar button
    // As a dialog starts: the focus and access keys show as the last input
    // says, hidden after a mouse, until the keyboard moves through it.
    SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_INITIALIZE, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
    ShowWindow(window_, state == wsMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    UpdateWindow(window_);
    SetForegroundWindow(window_);
}

TClientSize TWin32Form::ClientSize() const
{
    RECT client{};
    GetClientRect(window_, &client);
    return {client.right, client.bottom};
}

// A bar whose page covers its range hides.
void TWin32Form::SetScrollRange(TScrollAxis axis, int content, int visible)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMax = std::max(content - 1, 0);
    info.nPage = static_cast<UINT>(std::max(visible, 1));
    SetScrollInfo(window_, ScrollBarOf(axis), &info, TRUE);
}

int TWin32Form::ScrollPosition(TScrollAxis axis) const
{
    return GetScrollPos(window_, ScrollBarOf(axis));
}

void TWin32Form::SetScrollPosition(TScrollAxis axis, int position)
{
    SetScrollPos(window_, ScrollBarOf(axis), position, TRUE); // the system keeps it in range
}

void TWin32Form::GrowSurface(std::int64_t width, std::int64_t height)
{
    surface_.GrowToCover(width, height);
}

// The system sends the paint once no input is waiting, so any number of
// handlers may draw before it.
void TWin32Form::Invalidate(std::span<const TSurfaceRect> areas)
{
    for (const TSurfaceRect& r : areas) {
        const RECT area{static_cast<LONG>(r.Left), static_cast<LONG>(r.Top), static_cast<LONG>(r.Right),
                        static_cast<LONG>(r.Bottom)};
        InvalidateRect(window_, &area, FALSE);
    }
}

const TDibSurface& TWin32Form::Surface()
{
    form_.BringSurfaceUpToDate(Badge());
    GdiFlush();
    return surface_;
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
    form_.Scrolled(Badge());
}

// Moved to a screen of another density: the window takes the rectangle the
// system suggests, and the form rescales its controls and fonts; what was
// drawn stays as it is.
void TWin32Form::FollowDensity(int dpi, const RECT& suggested)
{
    if (dpi > 0) dpi_ = dpi;
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    form_.DensityMayHaveChanged(Badge());
    InvalidateRect(window_, nullptr, FALSE);
}

void TWin32Form::Paint()
{
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(window_, &paint);
    form_.TakeUnshown(Badge());
    if (dc != nullptr) surface_.PaintOnto(dc, paint.rcPaint);
    EndPaint(window_, &paint);
}

void TWin32Form::CharacterTyped(wchar_t character)
{
    form_.CharacterTyped(Badge(), static_cast<char16_t>(character));
}

// The form minimizes and comes back with the application's window that
// owns it (see application_window.h). True where the message is handled.
bool TWin32Form::FollowOwner(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND owner = GetWindow(window_, GW_OWNER);
    if (owner == nullptr) return false;
    switch (message) {
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) != SC_MINIMIZE) return false;
        SendMessageW(owner, WM_SYSCOMMAND, SC_MINIMIZE, 0); // the system hides the form with it
        return true;
    case WM_SHOWWINDOW:
        // Shown again with its owner, the form comes back in the state it
        // had. Wine lets its window manager's side decide that state, and
        // that side forgets "maximized" while the form is hidden.
        if (wParam == FALSE && lParam == SW_PARENTCLOSING) maximizedWhenHidden_ = IsZoomed(window_) != FALSE;
        if (wParam != FALSE && lParam == SW_PARENTOPENING && maximizedWhenHidden_)
            PostMessageW(window_, FollowMaximizedState, 0, 0);
        return false;
    case FollowMaximizedState:
        if (!IsZoomed(window_)) ShowWindow(window_, SW_SHOWMAXIMIZED);
        maximizedWhenHidden_ = false;
        return true;
    default: return false;
    }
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
    case WM_SIZE: form_.ClientAreaResized(Badge()); return 0;
    case WM_HSCROLL: Scroll(SB_HORZ, LOWORD(wParam)); return 0;
    case WM_VSCROLL: Scroll(SB_VERT, LOWORD(wParam)); return 0;
    case WM_CHAR: CharacterTyped(static_cast<wchar_t>(wParam)); return 0;
    case WM_COMMAND:
        if (lParam != 0) SendMessageW(reinterpret_cast<HWND>(lParam), ReflectedCommand, wParam, lParam);
        return 0;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        SendMessageW(item.hwndItem, ReflectedDrawItem, wParam, lParam);
        return TRUE;
    }
    case WM_DPICHANGED: FollowDensity(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_SYSCOMMAND:
    case WM_SHOWWINDOW:
    case FollowMaximizedState:
        if (FollowOwner(message, wParam, lParam)) return 0;
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
            form_.Activated(Badge());
            return 0;
        }
        break;
    case WM_GETOBJECT:
        if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT) && accessible_ != nullptr)
            return LresultFromObject(__uuidof(IAccessible), wParam, accessible_);
        break;
    case WM_SETFOCUS: NotifyWinEvent(EVENT_OBJECT_FOCUS, window_, OBJID_CLIENT, CHILDID_SELF); break;
    case WM_DESTROY:
        if (accessible_ != nullptr) accessible_->Disconnect();
        window_ = nullptr;
        PostQuitMessage(0);
        return 0;
    default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}
