// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filetext.h"

#include <QRegularExpression>

namespace FileText {

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

} // namespace

bool hasBom(const QByteArray &bytes)
{
    return bytes.startsWith(Utf8Bom);
}

QByteArray withoutBom(const QByteArray &bytes)
{
    return hasBom(bytes) ? bytes.mid(Utf8Bom.size()) : bytes;
}

QString headerKey(const QString &name, Prefix prefix)
{
    static const QRegularExpression Bracketed(QStringLiteral("[(（\\[［].*?([)）\\]］]|$)"));
    QString key = name.toLower().remove(Bracketed);
    // After the brackets are gone, so that a dot inside a unit is no prefix.
    if (const qsizetype dot = key.lastIndexOf(u'.'); prefix == Prefix::Dropped && dot >= 0)
        key = key.mid(dot + 1);
    key.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
    return key;
}

Degrees degrees(QStringView text, double limit)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        return { 0, Degrees::Fault::NotANumber };
    // Written so that NaN is out of range too.
    if (!(value >= -limit && value <= limit))
        return { value, Degrees::Fault::OutOfRange };
    return { value, Degrees::Fault::None };
}

} // namespace FileText
