// Linux on Qt 6 Widgets: X11 and Wayland.
#include "error_report.h"
#include "qt_application.h"
#include "qt_form.h"
#include "system.h"

#include <QMessageBox>
#include <QString>

namespace {

void ShowQtErrorBox(const TErrorReport& report)
{
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(report.Caption), QString::fromStdString(report.Text),
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // Runs its own event loop, so the function returns only once the box is closed.
    box.exec();
}

// Qt's case mapping does not depend on the locale.
std::u16string QtLowerCase(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdU16String();
}

} // namespace

const TBackend& ThisBackend()
{
    // Being constexpr, the table is ready before the QApplication exists, when SetRunningProgram
    // already takes ToLowerCase from it.
    static constexpr TBackend backend{MakeQtApplicationPeer, MakeQtFormPeer, ShowQtErrorBox, QtLowerCase};
    return backend;
}
