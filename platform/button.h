#pragma once

#include "font_description.h"

#include <QPushButton>
#include <functional>

class TForm;

// A push button on a form. While it has the keyboard focus it takes every
// key: Space and Enter click it, and nothing it types reaches the form.
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(TForm& owner);

    std::function<void()> OnClick;

    // Left and Top count from the form's stored scroll position.
    void SetBounds(int left, int top, int width, int height);
    void SetCaption(const QString& caption) { setText(caption); }
    void SetFont(const TFontDescription& font);
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool visible);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    TForm& owner_;
};
