#include "qt/typed_characters.h"

#include "text/windows1251.h"

namespace {

constexpr char16_t ControlMask = 0x1F;

bool IsLatinLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

} // namespace

std::string TypedCharacters(const QKeyEvent& event)
{
    if (event.modifiers() & Qt::AltModifier) return {};
    const bool control = (event.modifiers() & Qt::ControlModifier) != 0;
    std::string typed;
    for (QChar c : event.text()) {
        if (control && IsLatinLetter(c))
            typed += static_cast<char>(c.unicode() & ControlMask);
        else if (const auto byte = UnicodeToWindows1251(c.unicode()))
            typed += static_cast<char>(*byte);
    }
    return typed;
}
