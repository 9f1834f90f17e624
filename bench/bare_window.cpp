// The floor for start-up: a bare Qt window with one button, maximized, on
// the same toolkit the program uses.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare");
    QPushButton button(QString::fromUtf8("Нарисовать карту Мордовии"), &window);
    button.setGeometry(160, 672, 657, 25);
    window.showMaximized();
    return QApplication::exec();
}
