// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Text in code page 932 as Windows writes and reads it, through the system's
// converter. One object keeps its converters open for many calls.
class CodePage932
{
public:
    CodePage932();
    ~CodePage932();
    CodePage932(const CodePage932 &) = delete;
    CodePage932 &operator=(const CodePage932 &) = delete;

    // A character the code page lacks becomes "?", and sets lost when given.
    QByteArray encode(const QString &text, bool *lost = nullptr);
    // A byte that starts no character of the code page becomes U+FFFD.
    QString decode(const QByteArray &bytes);

private:
    void *m_encoder;
    void *m_decoder;
};
