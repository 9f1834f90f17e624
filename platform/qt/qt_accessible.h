#pragma once

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <span>
#include <string>
#include <vector>

// What a screen reader is given of a form on the desktop, as the page gives
// it: the window, a frame named by its title, holds the map, which has the
// keyboard focus whenever the form has it (once the button is gone), named
// and described as the page's is; the map's children are the captions the
// shown drawing writes, as static text, in table order. The button is Qt's
// own push button.
class TQtMapAccessibility {
public:
    explicit TQtMapAccessibility(QWidget& form);
    TQtMapAccessibility(const TQtMapAccessibility&) = delete;
    TQtMapAccessibility& operator=(const TQtMapAccessibility&) = delete;
    ~TQtMapAccessibility();

    // The texts the shown drawing writes, in their bytes: decoded as the
    // map decodes them, and the reader told that the map's children changed.
    void ShowTexts(std::span<const std::string> texts);
    // The form took the focus: the reader is told that the map has it.
    void FormFocused();

    QAccessibleInterface* Map() const;
    const std::vector<QString>& Captions() const { return captions_; }
    QAccessibleInterface* Caption(int index) const;

private:
    void DropCaptions();

    QPointer<QWidget> form_;
    std::vector<QString> captions_;
    // Registered with Qt, which owns them, when a reader first asks.
    mutable QAccessible::Id map_ = 0;
    mutable std::vector<QAccessible::Id> captionIds_;
};

// Has Qt make the form's and the error box's accessible objects as above:
// once, before the first form shows.
void InstallQtAccessibility();
