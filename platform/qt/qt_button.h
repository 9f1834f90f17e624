/*
 * Joins Qt's push button to the interface through which the program places, labels and focuses it.
 */
#pragma once

#include "backend/form_peer.h"
#include "platform/button.h"

#include <QPushButton>

// The button as a Qt push button on the form's viewport.
class TQtButton final : public QPushButton, public TButtonPeer {
    Q_OBJECT
public:
    // The button is kept by reference and must outlive this widget. The widget must go before its
    // parent, which deletes the children it still has.
    TQtButton(TButton& button, QWidget& parent);

    void SetCaption(const std::string& caption) override { setText(QString::fromStdString(caption)); }
    void SetFont(const TFontDescription& font, int dpi) override;
    void MoveTo(const TClientRect& bounds) override
    {
        setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    }
    void SetShown(bool shown) override { setVisible(shown); }
    void Focus() override { setFocus(Qt::ActiveWindowFocusReason); }
    // Asks the window for its focus widget, which it remembers while inactive; hasFocus() would be
    // false then.
    bool Focused() const override { return window()->focusWidget() == this; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    TButton& button_;
};

// The Qt widget behind a button, for tests.
inline TQtButton& QtWidgetOf(TButton& button)
{
    // The cast is unchecked, so the button's peer must be one made by the Qt form.
    return static_cast<TQtButton&>(TPeers::Of(button));
}
