#pragma once

#include "platform/button.h"
#include "platform/form.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A window's stored description: its properties, its controls and the
// names of the handlers its events are bound to. A window class keeps its
// description as data and hands its handlers over by name.
struct TButtonDescription {
    std::string Name;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::string Caption; // UTF-8
    TFontDescription Font;
    std::string OnClick;
};

struct TFormDescription {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int VertScrollPosition = 0;
    std::string Caption; // UTF-8
    TColor Color = clBtnFace;
    TFontDescription Font;
    std::string OnCreate;
    std::string OnKeyPress;
    std::vector<TButtonDescription> Buttons;
};

struct THandlerTable {
    std::map<std::string, std::function<void()>, std::less<>> Notify;
    std::map<std::string, std::function<void(char&)>, std::less<>> KeyPress;
};

// Applies the description onto the form, creates its buttons (owned by the
// form) and binds the named handlers. Returns the buttons by name. A name
// with no handler in the table is a fault of the program and throws.
std::map<std::string, TButton*, std::less<>> LoadFormDescription(TForm& form, const TFormDescription& description,
                                                                 const THandlerTable& handlers);
