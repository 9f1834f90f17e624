#include "qt_button.h"

#include "error_report.h"
#include "qt_colors.h"
#include "qt_font.h"
#include "qt_form.h"

#include <QKeyEvent>

TQtButton::TQtButton(TButton& button, TQtForm& owner) : owner_(owner)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this, &button] {
        if (button.OnClick) RunHandler(button.OnClick);
        owner_.MessageDone();
    });
}

void TQtButton::SetBounds(int left, int top, int width, int height)
{
    owner_.PlaceControl(*this, QRect(left, top, width, height));
    show();
}

void TQtButton::SetFont(const TFontDescription& font)
{
    setFont(ToQFont(font));
    QPalette colours = palette();
    colours.setColor(QPalette::ButtonText, ResolveColor(font.Color, colours));
    setPalette(colours);
}

void TQtButton::SetVisible(bool visible)
{
    if (visible == Visible()) return;
    const QRect former = geometry();
    setVisible(visible);
    owner_.ControlVisibilityChanged(*this, former);
}

void TQtButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat())
        click();
    else
        QPushButton::keyPressEvent(event);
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
    owner_.ScrollIntoView(*this);
}
