// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

namespace Language {

namespace {

const QString CatalogueFolder = QStringLiteral(":/i18n");
const QString SettingsKey = QStringLiteral("language");

// Each catalogue names its language in that language, as the translator
// writes it ("English"): the locale's name may say more than the menu needs.
const struct
{
    const char *source;
    const char *comment;
} OwnName = QT_TRANSLATE_NOOP3(
    "Language", "日本語", "The name of the language this catalogue translates into, in that language");

// The catalogues installed now; owned by the application, so that they live
// exactly as long as it.
QPointer<QTranslator> ownCatalogue;
QPointer<QTranslator> qtCatalogue;
QString applied = Japanese;

QString cataloguePath(const QString &code)
{
    return CatalogueFolder + QStringLiteral("/orvessa_%1.qm").arg(code);
}

QSettings userSettings()
{
    return QSettings(QCoreApplication::applicationName(), QCoreApplication::applicationName());
}

void drop(QPointer<QTranslator> &translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

QTranslator *load(const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

QStringList available()
{
    QStringList codes { Japanese };
    const QStringList files
        = QDir(CatalogueFolder).entryList({ QStringLiteral("orvessa_*.qm") }, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString code = file.mid(8, file.size() - 8 - 3);
        if (!codes.contains(code))
            codes.append(code);
    }
    return codes;
}

QString nativeName(const QString &code)
{
    QTranslator catalogue;
    if (code != Japanese && catalogue.load(cataloguePath(code))) {
        const QString name = catalogue.translate("Language", OwnName.source, OwnName.comment);
        if (!name.isEmpty())
            return name;
    }
    return QLocale(code).nativeLanguageName();
}

QString fromLocale(const QLocale &locale)
{
    const QString code = QLocale::languageToCode(locale.language());
    return available().contains(code) ? code : English;
}

QString atStart(const QLocale &system)
{
    const QString chosen = remembered();
    return chosen.isEmpty() ? fromLocale(system) : chosen;
}

QString remembered()
{
    const QString code = userSettings().value(SettingsKey).toString();
    return available().contains(code) ? code : QString();
}

void remember(const QString &code)
{
    QSettings settings = userSettings();
    settings.setValue(SettingsKey, code);
}

bool apply(const QString &code)
{
    drop(ownCatalogue);
    drop(qtCatalogue);
    applied = Japanese;
    // Qt's meta catalogue: the base texts and those of the other modules.
    qtCatalogue = load(QStringLiteral("qt_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (code == Japanese)
        return true;
    ownCatalogue = load(cataloguePath(code), QString());
    if (!ownCatalogue) {
        apply(Japanese);
        return false;
    }
    applied = code;
    return true;
}

QString current()
{
    return applied;
}

QLocale calendarLocale(const QString &code)
{
    return code == Japanese ? QLocale(QLocale::Japanese, QLocale::Japan) : QLocale(code);
}

} // namespace Language
