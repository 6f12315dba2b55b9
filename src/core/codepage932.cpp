// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/codepage932.h"

#include "core/apperror.h"

#include <QList>

#include <algorithm>

#include <iconv.h>

namespace {

iconv_t openConverter(const char *to, const char *from)
{
    const iconv_t converter = ::iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw AppError(QStringLiteral("The code page 932 converter is not available"));
    return converter;
}

} // namespace

// glibc's CP932 takes the JIS forms of a few signs (U+301C wave dash, U+2212
// minus) to the same bytes as their full-width forms, as Windows does; read
// back, those bytes give the full-width forms.
CodePage932::CodePage932()
    : m_encoder(openConverter("CP932", "UTF-32LE"))
    , m_decoder(nullptr)
{
    try {
        m_decoder = openConverter("UTF-8", "CP932");
    } catch (...) {
        ::iconv_close(static_cast<iconv_t>(m_encoder));
        throw;
    }
}

CodePage932::~CodePage932()
{
    ::iconv_close(static_cast<iconv_t>(m_encoder));
    ::iconv_close(static_cast<iconv_t>(m_decoder));
}

QByteArray CodePage932::encode(const QString &text, bool *lost)
{
    // The code page's first 128 characters are ASCII's, and they are nearly
    // all of an export: they need no converter.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLatin1();
    const auto encoder = static_cast<iconv_t>(m_encoder);
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size();) {
        const char16_t unit = text.at(i++).unicode();
        if (unit < 0x80) {
            bytes.append(char(unit));
            continue;
        }
        char32_t codePoint = unit;
        if (QChar::isHighSurrogate(unit) && i < text.size() && text.at(i).isLowSurrogate())
            codePoint = QChar::surrogateToUcs4(unit, text.at(i++).unicode());
        // The others one at a time, so that one the code page lacks (a lone
        // surrogate among them) costs only itself.
        char in[4] = { char(codePoint & 0xFF), char((codePoint >> 8) & 0xFF), char((codePoint >> 16) & 0xFF),
            char((codePoint >> 24) & 0xFF) };
        char out[8];
        char *inPointer = in;
        char *outPointer = out;
        size_t inLeft = sizeof in;
        size_t outLeft = sizeof out;
        if (::iconv(encoder, &inPointer, &inLeft, &outPointer, &outLeft) == size_t(-1) || inLeft != 0) {
            ::iconv(encoder, nullptr, nullptr, nullptr, nullptr);
            bytes.append('?');
            if (lost)
                *lost = true;
            continue;
        }
        bytes.append(out, qsizetype(sizeof out - outLeft));
    }
    return bytes;
}

QString CodePage932::decode(const QByteArray &bytes)
{
    const auto decoder = static_cast<iconv_t>(m_decoder);
    // A byte of code page 932 gives at most three bytes of UTF-8 (half-width
    // katakana), and the replacement character three as well.
    QByteArray utf8(bytes.size() * 3 + 4, Qt::Uninitialized);
    char *in = const_cast<char *>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    char *out = utf8.data();
    size_t outLeft = size_t(utf8.size());
    while (inLeft > 0) {
        if (::iconv(decoder, &in, &inLeft, &out, &outLeft) != size_t(-1))
            break;
        // An unknown or cut-off character: one replacement for its first byte,
        // then on with the next.
        ::iconv(decoder, nullptr, nullptr, nullptr, nullptr);
        static const char Replacement[] = "\xEF\xBF\xBD";
        for (char byte : QByteArrayView(Replacement, 3))
            *out++ = byte;
        outLeft -= 3;
        ++in;
        --inLeft;
    }
    return QString::fromUtf8(utf8.constData(), qsizetype(out - utf8.constData()));
}
