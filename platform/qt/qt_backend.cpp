// Linux on Qt 6 Widgets: X11 and Wayland.
#include "backend/system.h"
#include "platform/error_report.h"
#include "qt/qt_application.h"
#include "qt/qt_form.h"
#include "text/windows1251.h"

#include <QMessageBox>
#include <QString>

namespace {

// Needs the QApplication to exist, as every widget does. exec() runs its own event loop, so the
// caller waits here until the box is closed.
void ShowQtErrorBox(const TErrorReport& report)
{
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(report.Caption), QString::fromStdString(report.Text),
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

std::u16string QtLowerCase(std::u16string_view text)
{
    // The length is passed because a view need not end in a null; without it fromUtf16 would read
    // on until it met one.
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdU16String();
}

} // namespace

const TBackend& ThisBackend()
{
    // The keyboard types in Windows-1251, the region files' code page.
    static constexpr TBackend backend{CommandLineProgramPath, MakeQtApplicationPeer, MakeQtFormPeer,
                                      ShowQtErrorBox,         QtLowerCase,           UnicodeToWindows1251};
    // The table is static, so the reference handed out stays valid after the return.
    return backend;
}
