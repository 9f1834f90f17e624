#include "caption_text.h"

#include "windows1251.h"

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
        text.resize(static_cast<qsizetype>(bytes.size()));
        for (std::size_t i = 0; i < bytes.size(); ++i)
            text[static_cast<qsizetype>(i)] = QChar(Windows1251ToUnicode(static_cast<unsigned char>(bytes[i])));
    }
    MarkControlCharacters(text);
    return text;
}
