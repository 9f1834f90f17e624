/*
 * Presents the map to assistive technology as one client object whose children are the captions
 * last given to ShowTexts. Child id 0 is the map itself and id n is captions_[n - 1]; ChildOf
 * checks ids before they are used as an index. A client's reference can outlive the window, so the
 * accessibility queries answer RPC_E_DISCONNECTED while window_ is null.
 */
#include "win32/map_accessible.h"

#include "text/map_words.h"
#include "win32/wide_text.h"

#include <utility>

namespace {

// The caller owns the string and frees it with SysFreeString. An empty text still gives an
// allocated string, unlike Nothing, which gives null.
HRESULT StringOut(const std::wstring& text, BSTR* out)
{
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT NumberOut(long number, VARIANT* out)
{
    VariantInit(out);
    out->vt = VT_I4;
    out->lVal = number;
    return S_OK;
}

// What a caller asked of that child is not there to give.
HRESULT Nothing(BSTR* out)
{
    *out = nullptr;
    // S_FALSE is a success code: the question was valid but has no answer, where E_INVALIDARG
    // marks a bad child id.
    return S_FALSE;
}

HRESULT Nothing(VARIANT* out)
{
    VariantInit(out);
    return S_FALSE;
}

} // namespace

void TMapAccessible::ShowTexts(std::vector<std::wstring> captions)
{
    captions_ = std::move(captions);
    // Sent after the captions are replaced, so a client that asks again on this event reads the
    // new list.
    if (window_ != nullptr) NotifyWinEvent(EVENT_OBJECT_REORDER, window_, OBJID_CLIENT, CHILDID_SELF);
}

HRESULT TMapAccessible::QueryInterface(REFIID id, void** object)
{
    if (object == nullptr) return E_POINTER;
    // IAccessible derives from IDispatch, and that from IUnknown, so one pointer serves all three
    // ids.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG TMapAccessible::Release()
{
    // The count is copied first because no member may be read once the object has deleted itself.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

HRESULT TMapAccessible::GetTypeInfoCount(UINT* count)
{
    *count = 0;
    return S_OK;
}

long TMapAccessible::ChildOf(const VARIANT& child) const
{
    // Returns the id, or -1 for one that names nothing. With three captions, 0 to 3 pass and 4
    // fails; variants of a type other than VT_I4 fail too.
    if (child.vt != VT_I4 || child.lVal < 0 || child.lVal > static_cast<long>(captions_.size())) return -1;
    return child.lVal;
}

HRESULT TMapAccessible::get_accParent(IDispatch** parent)
{
    *parent = nullptr;
    if (window_ == nullptr) return RPC_E_DISCONNECTED;
    // The client object's parent is the system's own object for the same window, asked for by
    // OBJID_WINDOW.
    return AccessibleObjectFromWindow(window_, static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                                      reinterpret_cast<void**>(parent));
}

HRESULT TMapAccessible::get_accChildCount(long* count)
{
    if (window_ == nullptr) return RPC_E_DISCONNECTED;
    *count = static_cast<long>(captions_.size());
    return S_OK;
}

// The captions are simple elements: they have no object of their own.
HRESULT TMapAccessible::get_accChild(VARIANT child, IDispatch** object)
{
    *object = nullptr;
    if (window_ == nullptr) return RPC_E_DISCONNECTED;
    // S_FALSE with a null object tells the client to keep using this object with the child's id.
    // Id 0 is refused here along with unknown ids.
    return ChildOf(child) > 0 ? S_FALSE : E_INVALIDARG;
}

HRESULT TMapAccessible::get_accName(VARIANT child, BSTR* name)
{
    if (window_ == nullptr) return RPC_E_DISCONNECTED;
    const long which = ChildOf(child);
    if (which < 0) return E_INVALIDARG;
    return StringOut(which == 0 ? ToWide(MapName) : captions_[static_cast<std::size_t>(which - 1)], name);
}

HRESULT TMapAccessible::get_accValue(VARIANT child, BSTR* value)
{
    if (window_ == nullptr) return RPC_E_DISCONNECTED;
    return ChildOf(child) < 0 ? E_INVALIDARG : Nothing(value);
}

HRESULT TMapAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    if (window_ == nullptr) return RPC_E_DISCONNECTED;
    const long which = ChildOf(child);
    if (which < 0) return E_INVALIDARG;
    return which == 0 ? StringOut(ToWide(MapDescription), description) : Nothing(description);
}

HRESULT TMapAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    if (window_ == nullptr) return RPC_E_DISCONNECTED;
    const long which = ChildOf(child);
    if (which < 0) return E_INVALIDARG;
    return NumberOut(which == 0 ? ROLE_SYSTEM_CLIENT : ROLE_SYSTEM_STATICTEXT, role);
}

HRESULT TMapAccessible::get_accState(VARIANT child, VARIANT* state)
{
    if (window_ == nullptr) return RPC_E_DISCONNECTED;
    const long which = ChildOf(child);
    if (which < 0) return E_INVALIDARG;
    if (which > 0) return NumberOut(STATE_SYSTEM_READONLY, state);
    // GetFocus knows the focus of the calling thread's message queue, so FOCUSED is reported when
    // the call runs on the window's thread.
    return NumberOut(STATE_SYSTEM_FOCUSABLE | (GetFocus() == window_ ? STATE_SYSTEM_FOCUSED : 0), state);
}

HRESULT TMapAccessible::get_accHelp(VARIANT child, BSTR* help)
{
    if (window_ == nullptr) return RPC_E_DISCONNECTED;
    return ChildOf(child) < 0 ? E_INVALIDARG : Nothing(help);
}

HRESULT TMapAccessible::get_accHelpTopic(BSTR* file, VARIANT /*child*/, long* topic)
{
    *file = nullptr;
    *topic = 0;
    // The outputs are cleared before this test, so they hold defined values on failure as well.
    return window_ == nullptr ? RPC_E_DISCONNECTED : DISP_E_MEMBERNOTFOUND;
}

HRESULT TMapAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    if (window_ == nullptr) return RPC_E_DISCONNECTED;
    return ChildOf(child) < 0 ? E_INVALIDARG : Nothing(shortcut);
}

HRESULT TMapAccessible::get_accFocus(VARIANT* focus)
{
    if (window_ == nullptr) return RPC_E_DISCONNECTED;
    return GetFocus() == window_ ? NumberOut(CHILDID_SELF, focus) : Nothing(focus);
}

HRESULT TMapAccessible::get_accSelection(VARIANT* selection)
{
    if (window_ == nullptr) return RPC_E_DISCONNECTED;
    return Nothing(selection);
}

HRESULT TMapAccessible::get_accDefaultAction(VARIANT child, BSTR* action)
{
    if (window_ == nullptr) return RPC_E_DISCONNECTED;
    return ChildOf(child) < 0 ? E_INVALIDARG : Nothing(action);
}

HRESULT TMapAccessible::accSelect(long flags, VARIANT child)
{
    if (window_ == nullptr) return RPC_E_DISCONNECTED;
    // The map alone can take the focus; captions, unknown ids and requests without
    // SELFLAG_TAKEFOCUS get the same refusal.
    if (ChildOf(child) != 0 || (flags & SELFLAG_TAKEFOCUS) == 0) return DISP_E_MEMBERNOTFOUND;
    SetFocus(window_);
    return S_OK;
}

// Every child lies on the client area, where the drawing writes it.
HRESULT TMapAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    if (window_ == nullptr) return RPC_E_DISCONNECTED;
    if (ChildOf(child) < 0) return E_INVALIDARG;
    RECT client{};
    GetClientRect(window_, &client);
    // A client rectangle starts at (0, 0), so its right and bottom are the size, and the position
    // comes from mapping this origin to the screen.
    POINT origin{0, 0};
    ClientToScreen(window_, &origin);
    *left = origin.x;
    *top = origin.y;
    *width = client.right;
    *height = client.bottom;
    return S_OK;
}

HRESULT TMapAccessible::accNavigate(long direction, VARIANT start, VARIANT* end)
{
    if (window_ == nullptr) return RPC_E_DISCONNECTED;
    const long from = ChildOf(start), count = static_cast<long>(captions_.size());
    if (from < 0) return E_INVALIDARG;
    // Stays -1 when there is nowhere to go. With three captions, FIRSTCHILD from 0 gives 1,
    // LASTCHILD gives 3, NEXT from 2 gives 3, and NEXT from 3 gives nothing. Down and up act as
    // next and previous, following the order of the list.
    long to = -1;
    if (from == 0 && direction == NAVDIR_FIRSTCHILD && count > 0) to = 1;
    if (from == 0 && direction == NAVDIR_LASTCHILD && count > 0) to = count;
    if (from > 0 && (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN) && from < count) to = from + 1;
    if (from > 0 && (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP) && from > 1) to = from - 1;
    return to > 0 ? NumberOut(to, end) : Nothing(end);
}

HRESULT TMapAccessible::accHitTest(long x, long y, VARIANT* child)
{
    if (window_ == nullptr) return RPC_E_DISCONNECTED;
    POINT point{x, y};
    ScreenToClient(window_, &point);
    RECT client{};
    GetClientRect(window_, &client);
    // A hit names the map and not a caption, since accLocation gives them all the same rectangle.
    // PtInRect leaves out the right and bottom edges.
    return PtInRect(&client, point) != FALSE ? NumberOut(CHILDID_SELF, child) : Nothing(child);
}

HRESULT TMapAccessible::accDoDefaultAction(VARIANT /*child*/)
{
    // Matches get_accDefaultAction, which names no action for a valid child.
    return window_ == nullptr ? RPC_E_DISCONNECTED : DISP_E_MEMBERNOTFOUND;
}
