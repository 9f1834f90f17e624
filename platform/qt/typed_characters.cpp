/*
 * Filters the text Qt attaches to a key event, turning letters into control codes while Ctrl is
 * held.
 */
#include "qt/typed_characters.h"

namespace {

// Keeps the low five bits: 'c' (0x63) and 'C' (0x43) both give 0x03.
constexpr char16_t ControlMask = 0x1F;

bool IsLatinLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

} // namespace

std::u16string TypedCharacters(const QKeyEvent& event)
{
    if (event.modifiers() & Qt::AltModifier) return {};
    const bool control = (event.modifiers() & Qt::ControlModifier) != 0;
    std::u16string typed;
    for (QChar c : event.text())
        typed += control && IsLatinLetter(c) ? static_cast<char16_t>(c.unicode() & ControlMask) : c.unicode();
    return typed;
}
