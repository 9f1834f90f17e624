#pragma once

#include "form_peer.h"
#include "retained_surface.h"

#include <QAbstractScrollArea>
#include <vector>

// The form as a Qt widget: a scroll area whose viewport shows the retained
// surface (see TRetainedSurface) and holds the controls.
class TQtForm final : public QAbstractScrollArea, public TFormPeer {
    Q_OBJECT
public:
    explicit TQtForm(TForm& form);
    ~TQtForm() override;

    void SetCaption(const std::string& caption) override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetColor(TColor color) override;
    void SetFont(const TFontDescription& font) override;
    void SetStoredScrollPosition(int left, int top) override;
    void ApplyWindowState(TWindowState state) override;
    void Repaint() override;
    TCanvas& Canvas() override;
    void ShowInRecordedState(TWindowState state) override;
    std::unique_ptr<TButtonPeer> MakeButtonPeer(TButton& button) override;

    // Device pixels per 96-dpi pixel of the screen the window is on.
    qreal DeviceScale() const { return devicePixelRatioF(); }
    // In device pixels.
    const QImage& Surface() { return surface_.Image(); }
    QPoint ScrollPosition() const;
    QColor BackgroundColor() const { return surface_.Background(); }

    // Used by the controls.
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

    TForm& form_;
    TRetainedSurface surface_;
    TFontDescription font_;
    qreal fontScale_ = 1;
    std::vector<TPlacement> placements_;
    QPoint storedScroll_;
    QRect storedOuter_;
    bool shown_ = false;
    bool updatingScrolling_ = false;
};

// The Qt widget behind a form, for tests.
inline TQtForm& QtWidgetOf(TForm& form)
{
    return static_cast<TQtForm&>(form.Peer());
}
