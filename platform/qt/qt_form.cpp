#include "qt/qt_form.h"

#include "frame/damage_list.h"
#include "pixel/pixel_palette.h"
#include "qt/device_pixels.h"
#include "qt/qt_button.h"
#include "qt/qt_colors.h"
#include "qt/qt_font.h"
#include "qt/typed_characters.h"
#include "qt/x11_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

QSize ScreenLogicalSize()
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

QRect ToQRect(const TClientRect& r)
{
    return {r.Left, r.Top, r.Width, r.Height};
}

} // namespace

TQtForm::TQtForm(TForm& form) : form_(form), surface_(QSize(1, 1))
{
    glyphs_.SetFont(QApplication::font(), Palette().WindowText);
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

std::unique_ptr<TFormPeer> MakeQtFormPeer(TForm& form)
{
    InstallQtAccessibility();
    return std::make_unique<TQtForm>(form);
}

std::unique_ptr<TButtonPeer> TQtForm::MakeButtonPeer(TButton& button)
{
    return std::make_unique<TQtButton>(button, *viewport());
}

void TQtForm::SetCaption(const std::string& caption)
{
    setWindowTitle(QString::fromStdString(caption));
}

void TQtForm::SetBounds(const TClientRect& outer)
{
    storedOuter_ = ToQRect(outer);
    move(storedOuter_.topLeft());
    resize(storedOuter_.size());
}

TPixelPalette TQtForm::Palette() const
{
    return PixelPaletteOf(QApplication::palette());
}

void TQtForm::SetFont(const TFontDescription& font, double scale, std::uint32_t colour)
{
    setFont(ToQFont(font));
    glyphs_.SetFont(ToQFont(font, scale), colour);
}

TClientSize TQtForm::ScreenSize() const
{
    const QSize size = ScreenLogicalSize();
    return {size.width(), size.height()};
}

void TQtForm::ApplyWindowState(TWindowState state)
{
    setWindowState(state == wsMaximized ? Qt::WindowMaximized : Qt::WindowNoState);
}

void TQtForm::Show(TWindowState state)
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

TClientSize TQtForm::ClientSize() const
{
    return {viewport()->width(), viewport()->height()};
}

void TQtForm::SetScrollRange(TScrollAxis axis, int content, int visible)
{
    const bool horizontal = axis == TScrollAxis::Horizontal;
    QScrollBar& bar = horizontal ? *horizontalScrollBar() : *verticalScrollBar();
    bar.setRange(0, std::max(0, content - visible));
    bar.setPageStep(std::max(1, visible));
    // Set at once rather than on Qt's later layout pass, so the client area
    // has its new size when this returns.
    const Qt::ScrollBarPolicy policy = bar.maximum() > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (horizontal)
        setHorizontalScrollBarPolicy(policy);
    else
        setVerticalScrollBarPolicy(policy);
}

int TQtForm::ScrollPosition(TScrollAxis axis) const
{
    return axis == TScrollAxis::Horizontal ? horizontalScrollBar()->value() : verticalScrollBar()->value();
}

void TQtForm::SetScrollPosition(TScrollAxis axis, int position)
{
    (axis == TScrollAxis::Horizontal ? horizontalScrollBar() : verticalScrollBar())->setValue(position);
}

QPoint TQtForm::ScrollPosition() const
{
    return {ScrollPosition(TScrollAxis::Horizontal), ScrollPosition(TScrollAxis::Vertical)};
}

void TQtForm::GrowSurface(std::int64_t width, std::int64_t height)
{
    surface_.GrowToCover(width, height);
}

// Qt merges the asks of any number of handlers into one paint, which
// presents their net result.
void TQtForm::Invalidate(std::span<const TSurfaceRect> areas)
{
    const qreal scale = DeviceScale();
    QRegion region;
    for (const TSurfaceRect& r : areas) region += ToLogicalPixels(r, scale);
    if (!region.isEmpty()) viewport()->update(region);
}

const QImage& TQtForm::Surface()
{
    form_.BringSurfaceUpToDate(Badge());
    return surface_.Image();
}

void TQtForm::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    // The surface stays in client coordinates; only the controls move.
    form_.Scrolled(Badge());
}

bool TQtForm::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Paint: {
        const QRect area = static_cast<QPaintEvent*>(event)->rect();
        form_.TakeUnshown(Badge());
        QPainter painter(viewport());
        const qreal scale = DeviceScale();
        surface_.PaintOnto(painter, ToDevicePixels(area, scale), scale);
        return true;
    }
    case QEvent::Resize: form_.ClientAreaResized(Badge()); return true;
    default: return QAbstractScrollArea::viewportEvent(event);
    }
}

void TQtForm::keyPressEvent(QKeyEvent* event)
{
    // Arrow and page keys do not scroll the window, as they would by default.
    event->accept();
    for (char16_t character : TypedCharacters(*event)) form_.CharacterTyped(Badge(), character);
}

void TQtForm::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
}

void TQtForm::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    form_.DensityMayHaveChanged(Badge());
    form_.Shown(Badge());
}

void TQtForm::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    mapAccessibility_.FormFocused();
}

bool TQtForm::event(QEvent* event)
{
    const bool handled = QAbstractScrollArea::event(event);
    switch (event->type()) {
    case QEvent::WindowActivate: form_.Activated(Badge()); break;
    case QEvent::ScreenChangeInternal: form_.DensityMayHaveChanged(Badge()); break;
    default: break;
    }
    return handled;
}
