// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/filedialog.h"

#include "core/apperror.h"
#include "ui/widgets/messagebox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>
#include <QSettings>

#include <optional>
#include <utility>

namespace {

std::optional<QString> nextFileName;
QString shownFilter;
QString shownName;
QString shownFolder;
// The folder of the file last chosen in this run, of any kind.
QString startFolder;
std::function<bool(const QString &)> ownFile;

// The file a write to path would replace: SaveFile and the printer follow
// links, so a link to the database is the database.
QString resolved(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    if (info.isSymLink())
        return resolved(info.symLinkTarget());
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

QString settingsKey(FileDialog::Kind kind)
{
    switch (kind) {
    case FileDialog::Kind::Exports:
        return QStringLiteral("folders/exports");
    case FileDialog::Kind::Pictures:
        return QStringLiteral("folders/pictures");
    case FileDialog::Kind::Reports:
        return QStringLiteral("folders/reports");
    case FileDialog::Kind::Imports:
        return QStringLiteral("folders/imports");
    case FileDialog::Kind::Routes:
        break;
    }
    return QStringLiteral("folders/routes");
}

// The user's settings, where the language is kept too: the folders belong
// to the user, not to a data folder.
QSettings userSettings()
{
    return QSettings(QCoreApplication::applicationName(), QCoreApplication::applicationName());
}

// The folder a dialog of the kind starts in: the one kept for the kind while
// it is still there, else the run's last.
QString folderFor(FileDialog::Kind kind)
{
    const QString kept = userSettings().value(settingsKey(kind)).toString();
    return !kept.isEmpty() && QFileInfo(kept).isDir() ? kept : startFolder;
}

void keepFolder(FileDialog::Kind kind, const QString &folder)
{
    startFolder = folder;
    QSettings settings = userSettings();
    settings.setValue(settingsKey(kind), folder);
    // A folder that cannot be kept only costs the next start a step.
    settings.sync();
}

QString chosen(FileDialog::Kind kind, const QString &fileName)
{
    if (!fileName.isEmpty())
        keepFolder(kind, QFileInfo(fileName).absolutePath());
    return fileName;
}

void prepare(QFileDialog &dialog, FileDialog::Kind kind, const QString &filter)
{
    shownFilter = filter;
    shownFolder = folderFor(kind);
    if (!shownFolder.isEmpty())
        dialog.setDirectory(shownFolder);
}

// The name a test gave for the next dialog, taken, with what the dialog
// would have shown noted; none when no test gave one.
std::optional<QString> takeNextFileName(FileDialog::Kind kind, const QString &filter)
{
    if (!nextFileName)
        return std::nullopt;
    shownFilter = filter;
    shownFolder = folderFor(kind);
    return std::exchange(nextFileName, std::nullopt);
}

} // namespace

namespace FileDialog {

QString saveFileName(QWidget *parent, Kind kind, const QString &filter, const QString &defaultSuffix,
    const QString &suggestedName, Replace replace)
{
    shownName = suggestedName;
    QString fileName;
    if (const std::optional<QString> given = takeNextFileName(kind, filter)) {
        fileName = *given;
        if (!fileName.isEmpty() && QFileInfo(fileName).suffix().isEmpty())
            fileName += QLatin1Char('.') + defaultSuffix;
    } else {
        QFileDialog dialog(parent);
        prepare(dialog, kind, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(filter);
        dialog.setDefaultSuffix(defaultSuffix);
        if (!suggestedName.isEmpty())
            dialog.selectFile(suggestedName);
        // The question, when there is one, is asked below, where tests answer it.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        fileName = dialog.selectedFiles().constFirst();
    }
    if (fileName.isEmpty())
        return {};
    chosen(kind, fileName);
    checkSaveTarget(fileName);
    if (replace == Replace::Ask && !mayReplace(parent, fileName))
        return {};
    return fileName;
}

QString openFileName(QWidget *parent, Kind kind, const QString &filter)
{
    if (const std::optional<QString> given = takeNextFileName(kind, filter))
        return chosen(kind, *given);

    QFileDialog dialog(parent);
    prepare(dialog, kind, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filter.split(QStringLiteral(";;"))
        << QCoreApplication::translate("FileDialog", "すべてのファイル (*)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return chosen(kind, dialog.selectedFiles().constFirst());
}

QString openFileOrFolderName(QWidget *parent, Kind kind, const QString &filter)
{
    if (const std::optional<QString> given = takeNextFileName(kind, filter))
        return chosen(kind, *given);

    // The system's own dialog chooses a file or a folder, never either; Qt's
    // dialog takes one more button that chooses the folder it shows.
    QFileDialog dialog(parent);
    prepare(dialog, kind, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({ filter, QCoreApplication::translate("FileDialog", "すべてのファイル (*)") });
    QString folder;
    auto *chooseFolder
        = new QPushButton(QCoreApplication::translate("FileDialog", "このフォルダーを選ぶ(&D)"), &dialog);
    chooseFolder->setObjectName(QStringLiteral("btnChooseFolder"));
    QObject::connect(chooseFolder, &QPushButton::clicked, &dialog, [&] {
        folder = dialog.directory().absolutePath();
        dialog.QDialog::accept();
    });
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout()))
        grid->addWidget(chooseFolder, grid->rowCount(), 0, 1, grid->columnCount(), Qt::AlignLeft);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (!folder.isEmpty()) {
        keepFolder(kind, folder);
        return folder;
    }
    return dialog.selectedFiles().isEmpty() ? QString() : chosen(kind, dialog.selectedFiles().constFirst());
}

void setOwnFiles(std::function<bool(const QString &path)> isOwn)
{
    ownFile = std::move(isOwn);
}

void checkSaveTarget(const QString &fileName)
{
    if (ownFile && ownFile(resolved(fileName))) {
        throw AppError(QCoreApplication::translate(
            "FileDialog", "'%1' はこのプログラムが記録に使うファイルです。別の名前で保存してください")
                           .arg(QDir::toNativeSeparators(fileName)));
    }
}

bool mayReplace(QWidget *parent, const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return true;
    return MessageBox::question(parent,
        QCoreApplication::translate("FileDialog", "'%1' は既にあります。置き換えますか?")
            .arg(QDir::toNativeSeparators(fileName)));
}

void setNextFileName(const QString &fileName)
{
    nextFileName = fileName;
}

QString lastFilter()
{
    return shownFilter;
}

QString lastSuggestedName()
{
    return shownName;
}

QString lastFolder()
{
    return shownFolder;
}

} // namespace FileDialog
