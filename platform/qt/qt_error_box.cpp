/*
 * Shows an error report in a modal message box and returns once it is closed.
 */
#include "backend.h"

#include <QMessageBox>

void ShowErrorBox(const TErrorReport& report)
{
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(report.Caption), QString::fromStdString(report.Text),
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
