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
    // instead of reporting it; such a sequence counts as UTF-8 only where the
    // length limit cut the text.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(view);
    const bool endsIncomplete = !utf8.hasError() && text.toUtf8().size() != view.size();
    if (utf8.hasError() || (endsIncomplete && bytes.size() < CaptionLengthLimit)) {
        text.resize(static_cast<qsizetype>(bytes.size()));
        for (std::size_t i = 0; i < bytes.size(); ++i)
            text[static_cast<qsizetype>(i)] = QChar(Windows1251ToUnicode(static_cast<unsigned char>(bytes[i])));
    } else if (text.startsWith(QChar::ByteOrderMark)) {
        text.remove(0, 1);
    }
    MarkControlCharacters(text);
    return text;
}
