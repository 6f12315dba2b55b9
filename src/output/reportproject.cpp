// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/reportproject.h"

#include "core/apperror.h"
#include "core/filetext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString chosenFolder;

} // namespace

ReportProject::ReportProject(QObject *parent)
    : QObject(parent)
    , m_folder(defaultFolder())
{
}

QString ReportProject::defaultFolder()
{
    return chosenFolder.isEmpty() ? layoutFolder(QCoreApplication::applicationDirPath()) : chosenFolder;
}

QString ReportProject::layoutFolder(const QString &programFolder)
{
    const QDir beside(programFolder);
    if (beside.exists(FileName))
        return beside.absolutePath();
    // Where the install rules put it, relative to the installed program.
    const QDir installed(beside.filePath(QStringLiteral(ORVESSA_INSTALLED_DATA)));
    if (installed.exists(FileName))
        return installed.absolutePath();
    return beside.absolutePath();
}

void ReportProject::setDefaultFolder(const QString &folder)
{
    chosenFolder = folder;
}

QString ReportProject::filePath() const
{
    return QFileInfo(QDir(m_folder), FileName).absoluteFilePath();
}

const ReportLayout &ReportProject::layout()
{
    if (m_layout)
        return *m_layout;
    const QString path = filePath();
    QFile file(path);
    if (!file.exists())
        throw AppError(QStringLiteral("The following reporting project does not exist:\n\"%1\"")
                           .arg(QDir::toNativeSeparators(path)));
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Unable to open reporting project \"%1\": %2")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
    // The file is UTF-8 text, so that any editor keeps the Japanese titles.
    const QString text = QString::fromUtf8(FileText::withoutBom(file.readAll()));
    m_layout = ReportLayout::parse(text, path);
    return *m_layout;
}
