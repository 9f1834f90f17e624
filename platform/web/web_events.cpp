// What the page (page_host.js) tells the program: each event names the
// peer it is for, and their own attribute exports them. The forms the page
// tells of are made here, which links the events in.

#include "web/web_button.h"
#include "web/web_form.h"
#include "web/web_page.h"

#include <emscripten/emscripten.h>

std::unique_ptr<TFormPeer> MakeWebFormPeer(TForm& form)
{
    return std::make_unique<TWebForm>(form);
}

extern "C" {

EMSCRIPTEN_KEEPALIVE void mordovia_form_paint(TWebForm* form, int whole)
{
    form->Paint(whole != 0);
}

EMSCRIPTEN_KEEPALIVE void mordovia_form_key_typed(TWebForm* form, int character)
{
    form->CharacterTyped(static_cast<char16_t>(character));
}

EMSCRIPTEN_KEEPALIVE void mordovia_form_resized(TWebForm* form)
{
    form->Resized();
}

EMSCRIPTEN_KEEPALIVE void mordovia_form_activated(TWebForm* form)
{
    form->Activated();
}

EMSCRIPTEN_KEEPALIVE void mordovia_form_scrolled(TWebForm* form)
{
    form->Scrolled();
}

EMSCRIPTEN_KEEPALIVE void mordovia_form_density_changed(TWebForm* form)
{
    form->DensityChanged();
}

EMSCRIPTEN_KEEPALIVE void mordovia_button_clicked(TWebButton* button)
{
    button->Clicked();
}

EMSCRIPTEN_KEEPALIVE void mordovia_button_focused(TWebButton* button)
{
    button->FocusEntered();
}

} // extern "C"
