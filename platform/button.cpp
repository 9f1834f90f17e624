#include "button.h"

#include "error_report.h"
#include "form.h"
#include "qt_colors.h"

#include <QKeyEvent>

TButton::TButton(TForm& owner) : owner_(owner)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick) RunHandler(OnClick);
        owner_.MessageDone();
    });
}

void TButton::SetBounds(int left, int top, int width, int height)
{
    owner_.PlaceControl(*this, QRect(left, top, width, height));
    show();
}

void TButton::SetFont(const TFontDescription& font)
{
    setFont(ToQFont(font));
    QPalette colours = palette();
    colours.setColor(QPalette::ButtonText, ResolveColor(font.Color, colours));
    setPalette(colours);
}

void TButton::SetVisible(bool visible)
{
    if (visible == Visible()) return;
    const QRect former = geometry();
    setVisible(visible);
    owner_.ControlVisibilityChanged(*this, former);
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat())
        click();
    else
        QPushButton::keyPressEvent(event);
    event->accept();
}

void TButton::keyReleaseEvent(QKeyEvent* event)
{
    QPushButton::keyReleaseEvent(event);
    event->accept();
}

void TButton::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    owner_.ScrollIntoView(*this);
}
