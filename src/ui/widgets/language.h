// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The language the program speaks. Its own texts are written in Japanese; any
// other language is a catalogue built into the program (":/i18n/orvessa_xx.qm",
// one for each translations/orvessa_xx.ts), and Qt's own buttons and dialogs
// follow from Qt's catalogues.
namespace Language {

// The program's own language, which needs no catalogue.
inline const QString Japanese = QStringLiteral("ja");
inline const QString English = QStringLiteral("en");

// Japanese, then every language with a catalogue, by code ("en").
QStringList available();

// The language's name in that language ("日本語", "English"): the catalogue's
// own word for it, else the locale's.
QString nativeName(const QString &code);

// The system's language when the program speaks it, English otherwise.
QString fromLocale(const QLocale &locale);

// The language to start in: the one chosen in the menu, else the system's.
QString atStart(const QLocale &system = QLocale::system());

// The choice kept in the user's settings under the program's name; empty
// when none was made or the language is no longer available.
QString remembered();
void remember(const QString &code);

// Installs the program's and Qt's catalogues for the language into the
// running application, in place of those of the language before; every
// widget then gets a LanguageChange event. False when the program's
// catalogue cannot be loaded (the texts stay Japanese); Qt's own texts stay
// English when their catalogue is not installed.
bool apply(const QString &code);

// The language last applied; Japanese before any.
QString current();

// The locale the windows' calendars speak in the language: Japan's for
// Japanese, the language's own otherwise; never the desktop's, which may
// speak another.
QLocale calendarLocale(const QString &code = current());

} // namespace Language
