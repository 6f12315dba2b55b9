#pragma once

#include <QString>

class QWidget;

// Every file dialog of the program goes through here, so that tests can give
// the name a user would have chosen instead of blocking on the dialog.
namespace FileDialog {

// The system's save dialog with a filter, such as "テキストファイル(*.txt)"
// (several are separated by ";;"), offering the suggested name when given.
// A name chosen without an extension gets the default suffix. An empty
// result means the user cancelled.
QString saveFileName(
    QWidget *parent, const QString &filter, const QString &defaultSuffix, const QString &suggestedName = {});

// The system's open dialog for an existing file, with one filter, such as
// "CSVファイル (*.csv *.txt)", and all files as the other choice. An empty
// result means the user cancelled.
QString openFileName(QWidget *parent, const QString &filter);

// The next dialog is not shown and answers as if the user had typed this name
// and pressed Save or Open; an empty name answers as if the user had cancelled.
void setNextFileName(const QString &fileName);

// The filter and the suggested name the last dialog showed (or would have
// shown), for tests.
QString lastFilter();
QString lastSuggestedName();

} // namespace FileDialog
