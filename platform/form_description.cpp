/*
 * Builds a form from its stored description: window properties first, then each button, then the
 * form's own handlers, with handler names looked up in the caller's table.
 */
#include "platform/form_description.h"

#include <stdexcept>

namespace {

template <class TMap>
typename TMap::mapped_type Bound(const TMap& table, const std::string& name)
{
    // No name means no handler: the event gets an empty function.
    if (name.empty()) return {};
    const auto found = table.find(name);
    if (found == table.end()) throw std::logic_error("no handler named " + name);
    return found->second;
}

} // namespace

std::map<std::string, TButton*, std::less<>> LoadFormDescription(TForm& form, const TFormDescription& description,
                                                                 const THandlerTable& handlers)
{
    form.SetBounds(description.Left, description.Top, description.Width, description.Height);
    form.SetStoredScrollPosition(0, description.VertScrollPosition);
    form.SetCaption(description.Caption);
    form.SetColor(description.Color);
    form.SetFont(description.Font);

    std::map<std::string, TButton*, std::less<>> buttons;
    for (const TButtonDescription& b : description.Buttons) {
        TButton* button = &form.AddButton();
        button->SetCaption(b.Caption);
        button->SetFont(b.Font);
        // Comes after the caption and font, as this call shows the button.
        button->SetBounds(b.Left, b.Top, b.Width, b.Height);
        button->OnClick = Bound(handlers.Notify, b.OnClick);
        // A repeated name keeps only the later button here, though the form owns both.
        buttons[b.Name] = button;
    }
    form.OnCreate = Bound(handlers.Notify, description.OnCreate);
    form.OnKeyPress = Bound(handlers.KeyPress, description.OnKeyPress);
    return buttons;
}
