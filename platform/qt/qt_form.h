#pragma once

#include "backend/form_peer.h"
#include "platform/form.h"
#include "qt/qt_accessible.h"
#include "qt/qt_glyphs.h"
#include "qt/qt_surface.h"

#include <QAbstractScrollArea>

// The form as a Qt widget: a scroll area whose viewport shows the retained
// surface and holds the controls. Client units are Qt's 96-dpi pixels; the
// surface counts in device pixels.
class TQtForm final : public QAbstractScrollArea, public TFormPeer {
    Q_OBJECT
public:
    explicit TQtForm(TForm& form);
    ~TQtForm() override;

    std::unique_ptr<TButtonPeer> MakeButtonPeer(TButton& button) override;
    int ClientDpi() const override { return 96; }
    double DeviceScale() const override { return devicePixelRatioF(); }
    TClientSize ScreenSize() const override;
    void SetCaption(const std::string& caption) override;
    void SetBounds(const TClientRect& outer) override;
    void SetFont(const TFontDescription& font, double scale, std::uint32_t colour) override;
    void ApplyWindowState(TWindowState state) override;
    void Show(TWindowState state) override;
    void FocusSelf() override { setFocus(Qt::OtherFocusReason); }
    TClientSize ClientSize() const override;
    void SetScrollRange(TScrollAxis axis, int content, int visible) override;
    int ScrollPosition(TScrollAxis axis) const override;
    void SetScrollPosition(TScrollAxis axis, int position) override;
    TPixelHost& PixelHost() override { return surface_; }
    TGlyphSource& Glyphs() override { return glyphs_; }
    TPixelPalette Palette() const override;
    void SetBackground(std::uint32_t pixel) override { surface_.SetBackground(pixel); }
    void GrowSurface(std::int64_t width, std::int64_t height) override;
    void Invalidate(std::span<const TSurfaceRect> areas) override;
    void ShowTexts(std::span<const std::string> texts) override { mapAccessibility_.ShowTexts(texts); }

    TQtMapAccessibility& MapAccessibility() { return mapAccessibility_; }

    // In device pixels, as the next paint will show it: the form presents
    // first. For tests, which read it right after a handler.
    const QImage& Surface();
    QPoint ScrollPosition() const;

protected:
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    TForm& form_;
    TQtSurface surface_;
    TQtGlyphs glyphs_;
    QRect storedOuter_;
    TQtMapAccessibility mapAccessibility_{*this};
};

// The Qt widget behind a form, for tests.
inline TQtForm& QtWidgetOf(TForm& form)
{
    return static_cast<TQtForm&>(TPeers::Of(form));
}

std::unique_ptr<TFormPeer> MakeQtFormPeer(TForm& form);
