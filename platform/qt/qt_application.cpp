#include "qt/qt_application.h"

#include "backend/system.h"
#include "platform/program_name.h"
#include "qt/display_probe.h"
#include "qt/pixel_art.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* IconResource = ":/MAINICON";

// The picture at every size the desktop draws a window's icon at, scaled
// as the icon theme's files are, so that task bars and switchers need not
// blur the 32 px one. Naming the format spares the look-up of image
// plug-ins and MIME types.
QIcon WindowIcon()
{
    const QImage picture = QImage(IconResource, "XPM").convertToFormat(QImage::Format_ARGB32);
    QIcon icon;
    if (picture.isNull()) return icon;
    for (const int size : IconSizes) icon.addPixmap(QPixmap::fromImage(ScaledPixelArt(picture, size)));
    return icon;
}

// Only the program's own file name is handed to Qt: the window system is
// given no options to act on. Qt puts the application's name in place of an empty
// window title (and Wayland compositors show it), so where the title rule
// gives an empty title the name handed to Qt is empty too.
class TQtApplication final : public TApplicationPeer {
public:
    TQtApplication()
        : programName_(RunningProgram().Title.empty() ? "" : RunningProgram().FileName),
          argv_{programName_.data(), nullptr},
          qt_(argc_, argv_.data())
    {
        if (!RunningProgram().Title.empty())
            QApplication::setApplicationName(QString::fromStdString(RunningProgram().Title));
        QApplication::setWindowIcon(WindowIcon());
    }

    // Qt 6.4's Wayland client can hang for ever taking its connection down:
    // its event thread waits in wl_display_read_events while the main thread
    // waits for it to end (seen once in about ten closes on a loaded
    // machine). By now the windows are gone and nothing is left to write,
    // so on Wayland the process ends here, with the loop's exit code.
    ~TQtApplication() override
    {
        if (QGuiApplication::platformName() != QLatin1String("wayland")) return;
        std::fflush(nullptr);
        std::_Exit(exitCode_);
    }

    int RunMessageLoop() override
    {
        exitCode_ = QApplication::exec();
        return exitCode_;
    }

private:
    int exitCode_ = 0;
    std::string programName_;
    int argc_ = 1;
    std::vector<char*> argv_;
    QApplication qt_;
};

} // namespace

std::unique_ptr<TApplicationPeer> MakeQtApplicationPeer(int /*argc*/, char** /*argv*/)
{
    // Qt would print its own advice and abort: one line says it instead.
    if (!HasADisplay()) {
        std::fprintf(stderr, "%s: no display to open a window on.\n", RunningProgram().DiagnosticPrefix().c_str());
        std::exit(1);
    }
    return std::make_unique<TQtApplication>();
}
