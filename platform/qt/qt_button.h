#pragma once

#include "form_peer.h"

#include <QPushButton>

class TQtForm;

// The button as a Qt push button on the form's viewport.
class TQtButton final : public QPushButton, public TButtonPeer {
    Q_OBJECT
public:
    TQtButton(TButton& button, TQtForm& owner);

    void SetBounds(int left, int top, int width, int height) override;
    void SetCaption(const std::string& caption) override { setText(QString::fromStdString(caption)); }
    void SetFont(const TFontDescription& font) override;
    bool Visible() const override { return !isHidden(); }
    void SetVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    TQtForm& owner_;
};

// The Qt widget behind a button, for tests.
inline TQtButton& QtWidgetOf(TButton& button)
{
    return static_cast<TQtButton&>(button.Peer());
}
