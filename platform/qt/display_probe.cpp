/*
 * Finds out whether a display answers by really connecting to it and hanging up at once.
 * HasADisplay picks the X11 or the Wayland attempt from QT_QPA_PLATFORM, or accepts either when
 * that is empty or unset.
 */
#include "qt/display_probe.h"

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// An unset variable and an empty one read the same, so callers test only for empty.
std::string_view Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool CanReachX11()
{
    if (Variable("DISPLAY").empty()) return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    // xcb_connect returns an object even when it fails, and that too must be released here.
    xcb_disconnect(connection);
    return reached;
}

// The compositor's socket, as libwayland finds it: WAYLAND_DISPLAY, a path
// or a name in XDG_RUNTIME_DIR; a socket handed over in WAYLAND_SOCKET is
// taken as there.
bool CanReachWayland()
{
    if (!Variable("WAYLAND_SOCKET").empty()) return true;
    const std::string_view name = Variable("WAYLAND_DISPLAY");
    if (name.empty()) return false;
    std::string path(name);
    // A name such as wayland-0 is joined to the runtime folder; one that starts with a slash is
    // used as it is.
    if (!name.starts_with('/')) {
        if (Variable("XDG_RUNTIME_DIR").empty()) return false;
        path = std::string(Variable("XDG_RUNTIME_DIR")) + "/" + path;
    }
    sockaddr_un address{};
    // The >= leaves room for the closing zero, which the copy below takes along.
    if (path.size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool reached = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return reached;
}

} // namespace

bool HasADisplay()
{
    const std::string_view platform = Variable("QT_QPA_PLATFORM");
    if (platform.empty()) return CanReachWayland() || CanReachX11();
    // Only the start is compared, so a value with a suffix, such as wayland-egl, is matched too.
    if (platform.starts_with("xcb")) return CanReachX11();
    if (platform.starts_with("wayland")) return CanReachWayland();
    return true; // offscreen and the like need none
}
