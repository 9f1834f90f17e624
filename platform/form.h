#pragma once

#include "canvas.h"
#include "colors.h"
#include "font_description.h"
#include "retained_surface.h"

#include <QAbstractScrollArea>
#include <functional>
#include <vector>

enum TWindowState { wsNormal, wsMaximized };

// A top-level window whose client area scrolls over its controls and whose
// drawing surface is retained (see TRetainedSurface). The surface counts in
// client coordinates whatever the scroll state. The window holds the
// keyboard focus itself only when no control in it can take it.
class TForm : public QAbstractScrollArea {
    Q_OBJECT
public:
    TForm();
    ~TForm() override;

    std::function<void()> OnCreate;
    // Once for every character typed while the window itself has the focus.
    std::function<void(char& key)> OnKeyPress;

    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    void SetBounds(int left, int top, int width, int height);
    void SetColor(TColor color);
    void SetFont(const TFontDescription& font);
    // Device pixels per 96-dpi pixel of the screen the window is on.
    qreal DeviceScale() const { return devicePixelRatioF(); }
    // The scroll position the stored layout was made at; controls placed
    // afterwards count their position from it.
    void SetStoredScrollPosition(QPoint position);

    TWindowState WindowState() const { return windowState_; }
    // On a window not yet shown this only records the state.
    void SetWindowState(TWindowState state);

    // Clears the whole client area to the window's colour, at once.
    void Repaint();
    // Draws in device pixels, with the window's font scaled to the screen.
    TCanvas& Canvas();
    // In device pixels.
    const QImage& Surface() { return surface_.Image(); }
    QPoint ScrollPosition() const;
    QColor BackgroundColor() const { return surface_.Background(); }

    // Used by the creating application and by the controls.
    void RaiseCreate();
    void ShowInRecordedState();
    void PlaceControl(QWidget& control, const QRect& storedBounds);
    void ControlVisibilityChanged(QWidget& control, const QRect& formerClientArea);
    void ScrollIntoView(const QWidget& control);
    // The click or key being handled is done: what was drawn goes to the
    // screen.
    void MessageDone();

protected:
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct TPlacement {
        QWidget* Control;
        QRect Content; // in content coordinates
    };

    void UpdateScrolling();
    void FollowDeviceScale();
    void PositionControls();
    void FocusFirstControlOrSelf();
    QSize ContentExtent() const;

    TRetainedSurface surface_;
    TFontDescription font_;
    qreal fontScale_ = 1;
    std::vector<TPlacement> placements_;
    QPoint storedScroll_;
    QRect storedOuter_;
    TWindowState windowState_ = wsNormal;
    bool shown_ = false;
    bool updatingScrolling_ = false;
};
