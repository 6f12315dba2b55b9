// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>
#include <functional>

// The one error type of the program. It carries the text the user is shown;
// a handler that meets it stops there and the window's error display shows it.
class AppError : public std::exception
{
public:
    explicit AppError(QString message)
        : m_message(std::move(message))
        , m_utf8(m_message.toUtf8())
    {
    }

    // An error that may be kept and said again later, such as why the store
    // could not be opened: write makes its text now and again each time it
    // is said, from what happened, so that it is in the language of that
    // moment (as Store::writeRefusal is).
    explicit AppError(std::function<QString()> write)
        : AppError(write())
    {
        m_write = std::move(write);
    }

    // The text as it was when the error was thrown.
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }
    // The text written now: in the language of this moment when the error
    // knows how to write it, else as it was thrown.
    QString messageNow() const { return m_write ? m_write() : m_message; }

private:
    QString m_message;
    QByteArray m_utf8;
    std::function<QString()> m_write;
};
