#include "backend.h"

#include "x11_window.h"

#include <QMessageBox>

void ShowErrorBox(const TErrorReport& report)
{
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(report.Caption), QString::fromStdString(report.Text),
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    if (report.Caption.empty()) ShowEmptyNativeTitle(box);
    box.exec();
}
