// Prints the start-up notification messages that X clients send to the
// root window ("new: ...", "remove: ID=..."), one a line, as the
// freedesktop.org protocol sends them: _NET_STARTUP_INFO_BEGIN and then
// _NET_STARTUP_INFO client messages of 20 bytes each, until a NUL. It
// prints "listening" once it listens, and ends after COUNT messages.
//   startup_messages COUNT
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

xcb_atom_t AtomOf(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

int main(int argc, char** argv)
{
    const long wanted = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) return 2;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t begin = AtomOf(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = AtomOf(connection, "_NET_STARTUP_INFO");
    std::puts("listening");
    std::fflush(stdout);
    std::string message;
    long printed = 0;
    while (printed < wanted) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_wait_for_event(connection),
                                                                               &std::free);
        if (event == nullptr) return 3;
        if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) continue;
        const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
        if (client->type == begin) message.clear();
        if (client->type != begin && client->type != more) continue;
        const char* bytes = reinterpret_cast<const char*>(client->data.data8);
        const std::size_t length = strnlen(bytes, sizeof client->data.data8);
        message.append(bytes, length);
        if (length == sizeof client->data.data8) continue;
        std::puts(message.c_str());
        std::fflush(stdout);
        ++printed;
    }
    xcb_disconnect(connection);
    return 0;
}
