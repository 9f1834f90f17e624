/*
 * Asks the window manager, over Qt's own xcb connection, how wide a frame it would put round a
 * window that is not mapped yet. The request goes out as a client message to the root window; the
 * answer comes back as a property on the window itself, which is polled for. Every reply is waited
 * for, so the caller blocks meanwhile. Without X11, without support for the request or without an
 * answer in time, the margins are all zero.
 */
#include "qt/x11_window.h"

#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// With the interval below this bounds the sleeping: 40 polls of 5 ms make 200 ms at most, round
// trips to the server aside.
constexpr int FrameExtentsPolls = 40;
constexpr unsigned long FrameExtentsPollMs = 5;

// xcb allocates replies with malloc and leaves them to the caller, so they need free, not delete.
struct TFreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

xcb_connection_t* X11Connection()
{
    // The native interface is null when Qt runs on another window system, such as Wayland.
    const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    // The 0 asks the server to create a missing atom, so XCB_ATOM_NONE comes back only when the
    // request fails.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, TFreeReply> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// _NET_FRAME_EXTENTS once the window manager has set it: left, right, top, bottom.
bool ReadFrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents, QMargins& margins)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4);
    const std::unique_ptr<xcb_get_property_reply_t, TFreeReply> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    // A property not yet set reads as format 0; 16 bytes are the four 32-bit widths.
    if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) return false;
    std::uint32_t value[4];
    std::memcpy(value, xcb_get_property_value(reply.get()), sizeof value);
    // QMargins takes left, top, right, bottom, hence the indices 0, 2, 1, 3.
    margins = QMargins(static_cast<int>(value[0]), static_cast<int>(value[2]), static_cast<int>(value[1]),
                       static_cast<int>(value[3]));
    return true;
}

// Whether the window manager lists `feature` in _NET_SUPPORTED; one that
// does not would leave a request for it unanswered.
bool WindowManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature)
{
    constexpr std::uint32_t MaxFeatures = 1024;
    const xcb_atom_t supported = InternAtom(connection, "_NET_SUPPORTED");
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, MaxFeatures);
    const std::unique_ptr<xcb_get_property_reply_t, TFreeReply> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    if (reply == nullptr || reply->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const auto count = static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / sizeof(xcb_atom_t);
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

} // namespace

QMargins FrameExtentsBeforeMapping(QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) return {};
    // winId() creates the native window if there is none yet, so the request has a window to name.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t request = InternAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = InternAtom(connection, "_NET_FRAME_EXTENTS");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || screen == nullptr ||
        !WindowManagerSupports(connection, screen->root, request))
        return {};

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // Window managers select these two event masks on the root window, which is how the message
    // reaches them.
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    QMargins margins;
    for (int poll = 0; poll < FrameExtentsPolls; ++poll) {
        if (ReadFrameExtents(connection, id, extents, margins)) return margins;
        QThread::msleep(FrameExtentsPollMs);
    }
    return {};
}
