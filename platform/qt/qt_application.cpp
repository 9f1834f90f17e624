#include "backend.h"

#include "program_name.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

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

} // namespace

std::unique_ptr<TApplicationPeer> MakeApplicationPeer(int argc, char** argv)
{
    static char fallbackName[] = "program";
    return std::make_unique<TQtApplication>(argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName);
}
