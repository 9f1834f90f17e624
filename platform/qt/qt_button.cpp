/*
 * Passes what Qt reports about a push button on to the program's button. Mouse clicks and the
 * Return and Enter keys meet in the clicked signal, so both reach Click by one path.
 */
#include "qt/qt_button.h"

#include "qt/qt_colors.h"
#include "qt/qt_font.h"

#include <QKeyEvent>

TQtButton::TQtButton(TButton& button, QWidget& parent) : QPushButton(&parent), button_(button)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    hide(); // until its form places it
    connect(this, &QPushButton::clicked, this, [this] { button_.Click(Badge()); });
}

// Qt scales the 96-dpi font to the screen itself.
void TQtButton::SetFont(const TFontDescription& font, int /*dpi*/)
{
    setFont(ToQFont(font));
    QPalette colours = palette();
    colours.setColor(QPalette::ButtonText, QColor::fromRgba(PixelPaletteOf(colours).Pixel(font.Color)));
    setPalette(colours);
}

void TQtButton::keyPressEvent(QKeyEvent* event)
{
    // Holding Return clicks once: its repeats go to QPushButton, which does not click on them
    // while autoDefault is off.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat())
        click();
    else
        QPushButton::keyPressEvent(event);
    // QPushButton ignores keys it has no use for; unaccepted, they would travel up to the form and
    // count as typed there.
    event->accept();
}

void TQtButton::keyReleaseEvent(QKeyEvent* event)
{
    QPushButton::keyReleaseEvent(event);
    event->accept();
}

void TQtButton::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    button_.FocusEntered(Badge());
}
