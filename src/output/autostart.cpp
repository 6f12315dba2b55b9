// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/autostart.h"

#include "core/apperror.h"
#include "output/savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace Autostart {

namespace {

const QString EntryName = QStringLiteral("org.orvessa.Orvessa.desktop");

QString quoted(const QString &argument)
{
    static const QString Reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // A percent sign starts a field code, quoted or not: a literal one is doubled.
    QString text = argument;
    text.replace(u'%', QStringLiteral("%%"));
    const bool plain = !argument.isEmpty()
        && std::none_of(argument.cbegin(), argument.cend(), [](QChar c) { return Reserved.contains(c); });
    if (plain)
        return text;
    // Inside double quotes the format escapes these four with a backslash,
    // and the key file's own escape doubles every backslash once more.
    text.replace(u'\\', QStringLiteral("\\\\"));
    for (const QChar c : { u'"', u'`', u'$' })
        text.replace(c, QStringLiteral("\\") + c);
    text.replace(u'\\', QStringLiteral("\\\\"));
    // A line break would end the key file's line: the key file writes it as an escape.
    text.replace(u'\n', QStringLiteral("\\n"));
    return u'"' + text + u'"';
}

} // namespace

QString path(const QString &configFolder)
{
    return QDir(configFolder).filePath(QStringLiteral("autostart/") + EntryName);
}

bool enabled(const QString &configFolder)
{
    return QFile::exists(path(configFolder));
}

QString execLine(const QString &program, const QStringList &arguments)
{
    QStringList parts { quoted(program) };
    for (const QString &argument : arguments)
        parts.append(quoted(argument));
    return parts.join(u' ');
}

void enable(const QString &configFolder, const QString &program, const QStringList &arguments)
{
    const QString target = path(configFolder);
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        throw AppError(QCoreApplication::translate("Autostart", "フォルダ '%1' を作れません")
                           .arg(QDir::toNativeSeparators(QFileInfo(target).absolutePath())));
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Orvessa\n"
                                         "Exec=%1\n"
                                         "Icon=org.orvessa.Orvessa\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(execLine(program, arguments));
    SaveFile::writeWhole(target, entry.toUtf8());
}

void disable(const QString &configFolder)
{
    QFile entry(path(configFolder));
    if (entry.exists() && !entry.remove())
        throw AppError(QCoreApplication::translate("Autostart", "'%1' を削除できません (%2)")
                           .arg(QDir::toNativeSeparators(entry.fileName()), entry.errorString()));
}

} // namespace Autostart
