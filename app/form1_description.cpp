/*
 * Describes the main window as plain data; TForm1's constructor loads it and supplies the handlers
 * named here.
 */
#include "app/form1_description.h"

namespace {

TFormDescription MakeForm1Description()
{
    TFormDescription form;
    form.Left = 313;
    form.Top = 223;
    form.Width = 512;
    form.Height = 491;
    form.VertScrollPosition = 257;
    form.Caption = "Form1";
    form.Color = clBtnFace;
    form.Font = TFontDescription{"MS Sans Serif", -11, false, false, clWindowText};
    form.OnCreate = "FormCreate";
    form.OnKeyPress = "FormKeyPress";

    TButtonDescription button1;
    // TForm1's constructor looks the button up by this exact name.
    button1.Name = "Button1";
    button1.Left = 160;
    button1.Top = 415;
    // The right edge, 160 + 657 = 817, lies past the form's Width of 512; FormCreate maximizes the
    // window.
    button1.Width = 657;
    button1.Height = 25;
    button1.Caption = "Нарисовать карту Мордовии";
    button1.Font = TFontDescription{"MS Sans Serif", -24, true, true, clTeal};
    button1.OnClick = "Button1Click";
    form.Buttons.push_back(button1);
    return form;
}

} // namespace

const TFormDescription& Form1Description()
{
    // Built on the first call; later calls return the same object.
    static const TFormDescription description = MakeForm1Description();
    return description;
}
