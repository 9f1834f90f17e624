/*
 * Lowercases UTF-16 text through QString, whose mapping does not depend on the locale.
 */
#include "backend.h"

#include <QString>

std::u16string ToLowerCase(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdU16String();
}
