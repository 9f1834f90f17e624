/*
 * Gives screen readers a tree of objects for a form whose map and captions are drawn rather than
 * built from widgets. Qt calls MakeAccessible for real widgets; the form's object then puts the
 * map in front of its widget children, and the map hands out the captions. TQtMapAccessibility
 * keeps the caption texts and the ids of the drawn objects, which are made when first asked for
 * and looked up by id afterwards. The drawn objects hold no texts of their own: they reach back
 * through the form for them, and answer with nothing once it is gone.
 */
#include "qt/qt_accessible.h"

#include "qt/qt_form.h"
#include "text/caption_text.h"
#include "text/map_words.h"

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QMessageBox>

namespace {

// An object with no widget of its own, drawn on the form's client area.
class TDrawnAccessible : public QAccessibleInterface {
public:
    TDrawnAccessible(QWidget& form, QAccessible::Role role) : form_(&form), role_(role) {}

    bool isValid() const override { return !form_.isNull(); }
    // With no QObject behind it, Qt cannot find this object by itself; it is registered by hand in
    // Map and Caption.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return form_ != nullptr ? form_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    QAccessible::Role role() const override { return role_; }
    // The client area's place on the screen.
    QRect rect() const override
    {
        if (form_ == nullptr) return {};
        // The cast is unchecked, so the form must be a QAbstractScrollArea.
        const QWidget* client = static_cast<QAbstractScrollArea*>(form_.data())->viewport();
        return {client->mapToGlobal(QPoint(0, 0)), client->size()};
    }

protected:
    // Null when the form is destroyed or is not a TQtForm; callers test for it before each use.
    TQtMapAccessibility* Accessibility() const
    {
        auto* form = qobject_cast<TQtForm*>(form_.data());
        return form != nullptr ? &form->MapAccessibility() : nullptr;
    }
    QWidget* Form() const { return form_.data(); }

private:
    // Becomes null when the widget is destroyed, which is what isValid reports to a reader still
    // holding the object.
    QPointer<QWidget> form_;
    QAccessible::Role role_;
};

// One caption, known only by its place in the list; its text is fetched from the form's list at
// each call.
class TCaptionAccessible final : public TDrawnAccessible {
public:
    TCaptionAccessible(QWidget& form, int index) : TDrawnAccessible(form, QAccessible::StaticText), index_(index) {}

    QAccessibleInterface* parent() const override
    {
        return Accessibility() != nullptr ? Accessibility()->Map() : nullptr;
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        const TQtMapAccessibility* map = Accessibility();
        // The index is checked again here because the list can be replaced after this object was
        // made.
        if (t != QAccessible::Name || map == nullptr || index_ >= static_cast<int>(map->Captions().size())) return {};
        return map->Captions()[static_cast<std::size_t>(index_)];
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    int index_;
};

class TMapAccessible final : public TDrawnAccessible {
public:
    explicit TMapAccessible(QWidget& form) : TDrawnAccessible(form, QAccessible::Canvas) {}

    // This asks Qt for the form's object, which leads back to MakeAccessible and a
    // TFormAccessible.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Form()); }
    QAccessibleInterface* child(int index) const override
    {
        return Accessibility() != nullptr ? Accessibility()->Caption(index) : nullptr;
    }
    int childCount() const override
    {
        return Accessibility() != nullptr ? static_cast<int>(Accessibility()->Captions().size()) : 0;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Caption returns the same registered object for an index each time, so comparing pointers
        // is enough. The search registers the captions it passes.
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child) return i;
        return -1;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return QString::fromUtf8(MapName);
        if (t == QAccessible::Description) return QString::fromUtf8(MapDescription);
        return {};
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        // The form's keyboard focus is reported here, while the form's and the client area's own
        // objects clear theirs, so that a reader finds it on the map.
        state.focused = Form() != nullptr && Form()->hasFocus();
        return state;
    }
};

// The form's window: a frame named by its title, the map its first child.
class TFormAccessible final : public QAccessibleWidget {
public:
    explicit TFormAccessible(TQtForm& form) : QAccessibleWidget(&form, QAccessible::Window), form_(form) {}

    // The map takes place 0 and the widget children move up by one; child and indexOfChild must
    // keep to the same shift.
    int childCount() const override { return 1 + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? form_.MapAccessibility().Map() : QAccessibleWidget::child(index - 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == form_.MapAccessibility().Map()) return 0;
        const int index = QAccessibleWidget::indexOfChild(child);
        // A widget child that the base class puts at 0 is 1 here, while -1 has to stay -1: adding
        // one to it would name the map.
        return index < 0 ? -1 : index + 1;
    }
    // The focus the form holds is the map's.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        return state;
    }

private:
    TQtForm& form_;
};

// The client area, which holds the button: the form's focus, which Qt
// lends it, is the map's.
class TClientAreaAccessible final : public QAccessibleWidget {
public:
    explicit TClientAreaAccessible(QWidget& client) : QAccessibleWidget(&client, QAccessible::Client) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        return state;
    }
};

// The error box: an alert whose text is the message.
class TErrorBoxAccessible final : public QAccessibleWidget {
public:
    explicit TErrorBoxAccessible(QMessageBox& box) : QAccessibleWidget(&box, QAccessible::AlertMessage), box_(box) {}

    QString text(QAccessible::Text t) const override
    {
        // The title and the message come from the box at each call, so later changes to them are
        // seen.
        if (t == QAccessible::Name) return box_.windowTitle();
        if (t == QAccessible::Description) return box_.text();
        return QAccessibleWidget::text(t);
    }

private:
    QMessageBox& box_;
};

// Returning null leaves the object to Qt's other ways of making one, as happens for the button.
QAccessibleInterface* MakeAccessible(const QString& /*className*/, QObject* object)
{
    if (auto* form = qobject_cast<TQtForm*>(object)) return new TFormAccessible(*form);
    auto* client = qobject_cast<QWidget*>(object);
    // A widget is the client area only if its parent is a form and it is that form's viewport; the
    // form's other children fall through.
    if (auto* form = client != nullptr ? qobject_cast<TQtForm*>(client->parentWidget()) : nullptr;
        form != nullptr && form->viewport() == client)
        return new TClientAreaAccessible(*client);
    if (auto* box = qobject_cast<QMessageBox*>(object)) return new TErrorBoxAccessible(*box);
    return nullptr;
}

} // namespace

TQtMapAccessibility::TQtMapAccessibility(QWidget& form) : form_(&form) {}

// Qt owns the registered objects but would keep them after this one, so they are deleted by id
// here.
TQtMapAccessibility::~TQtMapAccessibility()
{
    DropCaptions();
    if (map_ != 0) QAccessible::deleteAccessibleInterface(map_);
}

QAccessibleInterface* TQtMapAccessibility::Map() const
{
    // An id of 0 means not registered yet. Nothing new is made once the form is gone, though a map
    // registered before is still returned.
    if (map_ == 0 && form_ != nullptr) map_ = QAccessible::registerAccessibleInterface(new TMapAccessible(*form_));
    return map_ != 0 ? QAccessible::accessibleInterface(map_) : nullptr;
}

QAccessibleInterface* TQtMapAccessibility::Caption(int index) const
{
    if (index < 0 || index >= static_cast<int>(captions_.size()) || form_ == nullptr) return nullptr;
    // The ids are stretched to match the captions only now, with 0 for those not asked for, so
    // captions no reader visits cost no object.
    if (captionIds_.size() < captions_.size()) captionIds_.resize(captions_.size(), 0);
    QAccessible::Id& id = captionIds_[static_cast<std::size_t>(index)];
    if (id == 0) id = QAccessible::registerAccessibleInterface(new TCaptionAccessible(*form_, index));
    return QAccessible::accessibleInterface(id);
}

void TQtMapAccessibility::ShowTexts(std::span<const std::string> texts)
{
    // The old objects go first, since their indexes would otherwise speak for the new texts.
    DropCaptions();
    captions_.clear();
    for (const std::string& text : texts) captions_.push_back(QString::fromStdU16String(CaptionToText(text)));
    // The activity test comes first, so that with no reader listening Map is not called and no map
    // object is made. The texts are stored either way, ready for a reader that starts later.
    if (!QAccessible::isActive() || Map() == nullptr) return;
    QAccessibleEvent changed(Map(), QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&changed);
}

void TQtMapAccessibility::FormFocused()
{
    if (!QAccessible::isActive() || Map() == nullptr) return;
    QAccessibleEvent focused(Map(), QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
}

// Deletes the objects but leaves the texts. Ids of 0 were never registered and are skipped, and
// the emptied list makes a second call harmless.
void TQtMapAccessibility::DropCaptions()
{
    for (const QAccessible::Id id : captionIds_)
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
    captionIds_.clear();
}

void InstallQtAccessibility()
{
    // A static initializer runs once, so further calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessible);
        return true;
    }();
    (void)installed;
}
