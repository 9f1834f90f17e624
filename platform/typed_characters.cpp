/*
 * Turns the text of a key press into Windows-1251 bytes, using Qt's encoder for characters outside
 * ASCII.
 */
#include "typed_characters.h"

#include <QStringEncoder>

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
    QStringEncoder cp1251("windows-1251");
    for (QChar c : event.text()) {
        if (control && IsLatinLetter(c)) {
            // Ctrl with 'a' (0x61) or 'A' (0x41) gives 0x01.
            typed += static_cast<char>(c.unicode() & ControlMask);
        } else if (c.unicode() < 0x80) {
            typed += static_cast<char>(c.unicode());
        } else {
            const QByteArray bytes = cp1251.encode(QStringView(&c, 1));
            if (!cp1251.hasError() && bytes.size() == 1) typed += bytes.front();
            // The encoder's error lasts until it is reset; without this, one character the code
            // page lacks would also suppress later non-ASCII ones in the same event.
            cp1251.resetState();
        }
    }
    return typed;
}
