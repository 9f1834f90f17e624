#include "qt_form.h"

#include "device_pixels.h"
#include "error_report.h"
#include "qt_button.h"
#include "qt_colors.h"
#include "qt_font.h"
#include "scroll_to_show.h"
#include "typed_characters.h"
#include "x11_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

QSize ScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->size() : QSize(1, 1);
}

// The window manager counts its frame in device pixels.
QMargins ToLogicalPixels(const QMargins& device, qreal scale)
{
    const auto logical = [scale](int pixels) { return static_cast<int>(std::lround(pixels / scale)); };
    return {logical(device.left()), logical(device.top()), logical(device.right()), logical(device.bottom())};
}

void ApplyScrollRange(QScrollBar& bar, int content, int visible)
{
    bar.setRange(0, std::max(0, content - visible));
    bar.setPageStep(std::max(1, visible));
}

} // namespace

TQtForm::TQtForm(TForm& form)
    : form_(form),
      surface_(ToDevicePixels(ScreenSize(), devicePixelRatioF()), QApplication::font(), QApplication::palette())
{
    setFrameShape(QFrame::NoFrame);
    // The window takes the focus only by being given it: a click on its
    // empty area must not take the focus from a control.
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_StaticContents);
    horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
}

TQtForm::~TQtForm() = default;

std::unique_ptr<TFormPeer> MakeFormPeer(TForm& form)
{
    return std::make_unique<TQtForm>(form);
}

std::unique_ptr<TButtonPeer> TQtForm::MakeButtonPeer(TButton& button)
{
    return std::make_unique<TQtButton>(button, *this);
}

void TQtForm::SetCaption(const std::string& caption)
{
    setWindowTitle(QString::fromStdString(caption));
}

void TQtForm::SetBounds(int left, int top, int width, int height)
{
    move(left, top);
    resize(width, height);
    storedOuter_ = QRect(left, top, width, height);
}

void TQtForm::SetColor(TColor color)
{
    surface_.SetBackground(ResolveColor(color, palette()));
    Repaint();
}

void TQtForm::SetFont(const TFontDescription& font)
{
    font_ = font;
    setFont(ToQFont(font));
    fontScale_ = DeviceScale();
    surface_.SetFont(ToQFont(font, fontScale_));
}

TCanvas& TQtForm::Canvas()
{
    FollowDeviceScale();
    return surface_.Canvas();
}

// On a screen of another density, what is drawn from now on takes that
// screen's font size; what was drawn stays as it is.
void TQtForm::FollowDeviceScale()
{
    const qreal scale = DeviceScale();
    if (scale == fontScale_) return;
    fontScale_ = scale;
    surface_.SetFont(ToQFont(font_, scale));
    surface_.GrowToCover(ToDevicePixels(viewport()->size(), scale));
}

void TQtForm::SetStoredScrollPosition(int left, int top)
{
    storedScroll_ = QPoint(left, top);
}

void TQtForm::ApplyWindowState(TWindowState state)
{
    if (shown_) setWindowState(state == wsMaximized ? Qt::WindowMaximized : Qt::WindowNoState);
}

void TQtForm::Repaint()
{
    surface_.Clear();
    viewport()->update();
}

QPoint TQtForm::ScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void TQtForm::ShowInRecordedState(TWindowState state)
{
    // The stored size is the outer one, frame included; the frame's size is
    // known only from the window manager, before the window maps.
    const QMargins frame = FrameExtentsBeforeMapping(*this);
    if (!frame.isNull()) setGeometry(storedOuter_.marginsRemoved(ToLogicalPixels(frame, DeviceScale())));
    if (state == wsMaximized)
        showMaximized();
    else
        show();
    activateWindow();
}

void TQtForm::PlaceControl(QWidget& control, const QRect& storedBounds)
{
    control.setParent(viewport());
    placements_.push_back({&control, storedBounds.translated(storedScroll_)});
    UpdateScrolling();
}

void TQtForm::ControlVisibilityChanged(QWidget& control, const QRect& formerClientArea)
{
    if (!control.isVisible() && (focusWidget() == nullptr || focusWidget() == &control || !focusWidget()->isVisible()))
        setFocus(Qt::OtherFocusReason);
    const QSize before = viewport()->size();
    UpdateScrolling();
    const qreal scale = DeviceScale();
    surface_.Clear(ToDevicePixels(formerClientArea, scale));
    // Whatever the scroll bars gave back to the client area.
    surface_.Clear(
        ToDevicePixels(QRect(before.width(), 0, viewport()->width() - before.width(), viewport()->height()), scale));
    surface_.Clear(
        ToDevicePixels(QRect(0, before.height(), viewport()->width(), viewport()->height() - before.height()), scale));
    viewport()->update();
}

void TQtForm::MessageDone()
{
    surface_.EndDrawing();
    viewport()->update();
}

void TQtForm::ScrollIntoView(const QWidget& control)
{
    for (const TPlacement& placement : placements_) {
        if (placement.Control != &control) continue;
        const QRect& r = placement.Content;
        const QSize visible = viewport()->size();
        horizontalScrollBar()->setValue(
            ScrollToShow(horizontalScrollBar()->value(), visible.width(), r.left(), r.width()));
        verticalScrollBar()->setValue(
            ScrollToShow(verticalScrollBar()->value(), visible.height(), r.top(), r.height()));
    }
}

QSize TQtForm::ContentExtent() const
{
    QSize extent(0, 0);
    for (const TPlacement& placement : placements_)
        if (!placement.Control->isHidden())
            extent = extent.expandedTo(QSize(placement.Content.right() + 1, placement.Content.bottom() + 1));
    return extent;
}

void TQtForm::UpdateScrolling()
{
    if (updatingScrolling_) return;
    updatingScrolling_ = true;
    // A scroll bar that comes or goes changes the room on the other axis:
    // settle both, at once rather than on Qt's later layout pass, so the
    // client area has its final size when this returns.
    const QSize extent = ContentExtent();
    for (int round = 0; round < 3; ++round) {
        const QSize visible = viewport()->size();
        ApplyScrollRange(*horizontalScrollBar(), extent.width(), visible.width());
        ApplyScrollRange(*verticalScrollBar(), extent.height(), visible.height());
        setHorizontalScrollBarPolicy(horizontalScrollBar()->maximum() > 0 ? Qt::ScrollBarAlwaysOn
                                                                          : Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(verticalScrollBar()->maximum() > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        if (viewport()->size() == visible) break;
    }
    if (!shown_) {
        horizontalScrollBar()->setValue(storedScroll_.x());
        verticalScrollBar()->setValue(storedScroll_.y());
    }
    surface_.GrowToCover(ToDevicePixels(viewport()->size(), DeviceScale()));
    PositionControls();
    updatingScrolling_ = false;
}

void TQtForm::PositionControls()
{
    const QPoint origin = ScrollPosition();
    for (const TPlacement& placement : placements_)
        placement.Control->setGeometry(placement.Content.translated(-origin));
}

void TQtForm::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    // The surface stays in client coordinates; only the controls move.
    PositionControls();
}

bool TQtForm::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Paint: {
        const QRect area = static_cast<QPaintEvent*>(event)->rect();
        QPainter painter(viewport());
        const qreal scale = DeviceScale();
        surface_.PaintOnto(painter, ToDevicePixels(area, scale), scale);
        return true;
    }
    case QEvent::Resize: UpdateScrolling(); return true;
    default: return QAbstractScrollArea::viewportEvent(event);
    }
}

void TQtForm::keyPressEvent(QKeyEvent* event)
{
    // Arrow and page keys do not scroll the window, as they would by default.
    event->accept();
    for (char key : TypedCharacters(*event)) {
        RunHandler([&] {
            if (form_.OnKeyPress) form_.OnKeyPress(key);
        });
        MessageDone();
    }
}

void TQtForm::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
}

void TQtForm::FocusFirstControlOrSelf()
{
    for (const TPlacement& placement : placements_) {
        QWidget* control = placement.Control;
        if (!control->isHidden() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
    setFocus(Qt::ActiveWindowFocusReason);
}

void TQtForm::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    if (shown_) return;
    UpdateScrolling();
    shown_ = true;
    FocusFirstControlOrSelf();
}

bool TQtForm::event(QEvent* event)
{
    const bool handled = QAbstractScrollArea::event(event);
    if (event->type() == QEvent::WindowActivate) {
        QWidget* focus = focusWidget();
        if (focus == nullptr || focus->isHidden()) FocusFirstControlOrSelf();
    }
    return handled;
}
