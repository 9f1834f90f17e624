#include "backend.h"

#include "program_name.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

constexpr const char* IconResource = ":/MAINICON";

// Only the program's own path is handed to Qt: the window system is given
// no options to act on.
class TQtApplication final : public TApplicationPeer {
public:
    explicit TQtApplication(char* programPath) : argv_{programPath, nullptr}, qt_(argc_, argv_.data())
    {
        SetRunningProgram(QString::fromLocal8Bit(programPath).toStdString());
        // Qt would put the file's name in place of an empty title; message
        // boxes take the title from RunningProgram() instead.
        QApplication::setApplicationName(QString::fromStdString(RunningProgram().DiagnosticPrefix()));
        // Naming the format spares the look-up of image plug-ins and MIME types.
        const QImage icon(IconResource, "XPM");
        if (!icon.isNull()) QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    }

    int RunMessageLoop() override { return QApplication::exec(); }

private:
    int argc_ = 1;
    std::vector<char*> argv_;
    QApplication qt_;
};

bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Whether the platform plug-in Qt will pick has a display to connect to.
bool HasADisplay()
{
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    const std::string_view platform = chosen != nullptr ? chosen : "";
    if (platform.empty()) return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
    if (platform.starts_with("xcb")) return IsSet("DISPLAY");
    if (platform.starts_with("wayland")) return IsSet("WAYLAND_DISPLAY");
    return true; // offscreen and the like need none
}

} // namespace

std::unique_ptr<TApplicationPeer> MakeApplicationPeer(int argc, char** argv)
{
    static char fallbackName[] = "program";
    char* programPath = argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName;
    // Qt would print its own advice and abort: one line says it instead.
    if (!HasADisplay()) {
        SetRunningProgram(programPath);
        std::fprintf(stderr, "%s: no display to open a window on.\n", RunningProgram().DiagnosticPrefix().c_str());
        std::exit(1);
    }
    return std::make_unique<TQtApplication>(programPath);
}
