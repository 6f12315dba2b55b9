#include "ui/widgets/filedialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include <optional>
#include <utility>

namespace {

std::optional<QString> nextFileName;
QString shownFilter;
QString shownName;

} // namespace

namespace FileDialog {

QString saveFileName(
    QWidget *parent, const QString &filter, const QString &defaultSuffix, const QString &suggestedName)
{
    shownFilter = filter;
    shownName = suggestedName;
    if (nextFileName) {
        QString fileName = *std::exchange(nextFileName, std::nullopt);
        if (!fileName.isEmpty() && QFileInfo(fileName).suffix().isEmpty())
            fileName += QLatin1Char('.') + defaultSuffix;
        return fileName;
    }

    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(defaultSuffix);
    if (!suggestedName.isEmpty())
        dialog.selectFile(suggestedName);
    // The chosen file is replaced without a question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString openFileName(QWidget *parent, const QString &filter)
{
    shownFilter = filter;
    if (nextFileName)
        return *std::exchange(nextFileName, std::nullopt);

    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({ filter, QStringLiteral("すべてのファイル (*)") });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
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

} // namespace FileDialog
