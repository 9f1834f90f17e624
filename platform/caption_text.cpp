#include "caption_text.h"

#include <QStringDecoder>

namespace {

void MarkControlCharacters(QString& text)
{
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QChar::ReplacementCharacter;
}

} // namespace

QString CaptionToText(std::string_view bytes)
{
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // A stateful decoder keeps an incomplete final sequence as pending state
    // instead of reporting it, which is what the cut at 255 bytes needs.
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(view);
    if (utf8.hasError()) {
        QStringDecoder cp1251("windows-1251");
        text = cp1251.decode(view);
    }
    MarkControlCharacters(text);
    return text;
}
