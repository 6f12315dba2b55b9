// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "app/identity.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace CommandLine {

namespace {

// In the language of the catalogue installed when the command line is read.
QString noFolder()
{
    return QCoreApplication::translate("CommandLine", "--data-dir の後にフォルダを指定してください");
}

Outcome ended(int exitCode, const QString &text)
{
    Outcome outcome;
    outcome.exitCode = exitCode;
    outcome.text = text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n');
    return outcome;
}

// A usage error: the message, then the help, as any command-line program.
Outcome misused(const QString &message, const QCommandLineParser &parser)
{
    return ended(2, message + QStringLiteral("\n\n") + parser.helpText());
}

// The folder made absolute and created when missing; an error text when it
// cannot be used.
QString prepareFolder(const QString &given, QString &folder)
{
    folder = QDir::cleanPath(QDir::current().absoluteFilePath(given));
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return QCoreApplication::translate("CommandLine", "データフォルダ '%1' はフォルダではありません")
            .arg(QDir::toNativeSeparators(folder));
    if (!info.exists() && !QDir().mkpath(folder))
        return QCoreApplication::translate("CommandLine", "データフォルダ '%1' を作成できません")
            .arg(QDir::toNativeSeparators(folder));
    if (!QFileInfo(folder).isWritable())
        return QCoreApplication::translate("CommandLine", "データフォルダ '%1' に書き込めません")
            .arg(QDir::toNativeSeparators(folder));
    return QString();
}

} // namespace

Outcome parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "歩数と体の記録を、東京から神戸までの旅として続けます。"));
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") },
        QCoreApplication::translate("CommandLine", "この使い方を表示して終わります。"));
    const QCommandLineOption version({ QStringLiteral("v"), QStringLiteral("version") },
        QCoreApplication::translate("CommandLine", "バージョンを表示して終わります。"));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
        QCoreApplication::translate(
            "CommandLine", "データベースとバックアップを置くフォルダ。無ければ作ります。"),
        QCoreApplication::translate("CommandLine", "フォルダ"));
    const QCommandLineOption minimized(QStringLiteral("minimized"),
        QCoreApplication::translate(
            "CommandLine", "通知領域に小さくして起動します。通知領域の無いデスクトップでは普通に開きます。"));
    parser.addOptions({ help, version, dataDir, minimized });

    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            const QString name = parser.unknownOptionNames().constFirst();
            const QString dashes = name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
            return misused(
                QCoreApplication::translate("CommandLine", "不明なオプションです: %1%2").arg(dashes, name),
                parser);
        }
        // The only other failure: --data-dir without its folder.
        return misused(noFolder(), parser);
    }
    if (parser.isSet(help))
        return ended(0,
            QCoreApplication::translate("CommandLine",
                "%1\nライセンス: GPL-3.0-or-later (GNU 一般公衆利用許諾書 バージョン 3 以降)。"
                "保証は一切ありません。\n")
                .arg(parser.helpText()));
    if (parser.isSet(version))
        return ended(0, QStringLiteral("Orvessa ") + Identity::version());
    if (!parser.positionalArguments().isEmpty())
        return misused(QCoreApplication::translate("CommandLine", "不明な引数です: %1")
                           .arg(parser.positionalArguments().constFirst()),
            parser);

    Outcome outcome;
    outcome.start = true;
    outcome.minimized = parser.isSet(minimized);
    if (parser.isSet(dataDir)) {
        const QString given = parser.value(dataDir);
        if (given.isEmpty())
            return misused(noFolder(), parser);
        const QString error = prepareFolder(given, outcome.dataFolder);
        if (!error.isEmpty())
            return ended(1, error);
    }
    return outcome;
}

} // namespace CommandLine
